#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

// Text files in the player's data folder, with the content folder to fall back on.
namespace Pelagon::StreamFile {

// Both end in "/".
std::string PersistentLocalPath();
std::string StreamingLocalPath();
std::string Combine(const std::string& path, const std::string& fileName);

std::string FileAddress(const std::string& path);  // an address stays as it is
// The address of the player's file of that name, or else of the content's.
std::string GetFilePath(const std::string& name);
std::string StringReplace(std::string str);  // without line breaks and tabs

// Gives the text after StringReplace, or nothing when it can't be read.
using TextCallback = Callback<void(std::optional<std::string>)>;
void ReaderFile(const std::string& fileName, Component& component, TextCallback callback);

std::string RecordFilePath(const std::string& name);
// Writes the text enciphered. A write that is cut short leaves the old file whole.
void RecordFile(std::string jsonObj, const std::string& name);

}  // namespace Pelagon::StreamFile
