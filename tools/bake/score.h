#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pelagon::Bake {

// A clip as written in a ".score" file; docs/content.md has the notation.
struct Score {
  struct Note {
    double start = 0, length = 0;    // Seconds.
    double pitch = 0, endPitch = 0;  // Semitones; 69 is A4.
    double gain = 1;
  };
  struct Voice {
    std::string instrument;
    double pan = 0;
    std::vector<Note> notes;
  };

  // Throws, naming the line.
  static Score Parse(std::string_view text);

  double peak = -6;  // dBFS.
  double reverb = 0;
  double loop = 0;  // Seconds; 0 for a clip that plays once.
  std::vector<Voice> voices;
};

}  // namespace Pelagon::Bake
