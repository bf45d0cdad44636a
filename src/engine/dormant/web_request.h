#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace Pelagon {

// One GET of a file, http or https address. It goes on while it is awaited, and ends with this object:
//   WebRequest request(url);
//   co_await request.Finish();
class WebRequest {
 public:
  explicit WebRequest(const std::string& url);
  ~WebRequest();

  Routine Finish();
  // For callers that are no routine; any thread.
  void BlockUntilFinished();

  // Empty after a success. An HTTP status of 400 or more is an error.
  const std::string& Error() const { return _error; }
  const std::string& Bytes() const { return _bytes; }

 private:
  struct Transfer;

  bool Advance();

  std::string _error;
  std::string _bytes;
  std::unique_ptr<Transfer> _transfer;
};

// Percent-encodes all that could mean something in an address, except the slashes.
std::string EscapeUrlPath(std::string_view path);

}  // namespace Pelagon
