#pragma once

#include <curl/curl.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Pelagon {

// One libcurl transfer, with the settings that all of ours share. For .cpp files only.
class CurlHandle {
 public:
  // Returning false ends the transfer with an error.
  using Sink = std::function<bool(std::string_view)>;

  // `protocols` lists the schemes that are allowed: "http,https".
  CurlHandle(const std::string& url, const char* protocols);
  CurlHandle(const CurlHandle&) = delete;
  CurlHandle& operator=(const CurlHandle&) = delete;

  CURL* Get() const { return _easy.get(); }

  // An option that doesn't take, a limit on protocols say, must not go unnoticed.
  template <class T>
  void Set(CURLoption option, T value) {
    const CURLcode code = curl_easy_setopt(Get(), option, value);
    if (code != CURLE_OK) throw std::runtime_error(ErrorText(code));
  }

  void OnBody(Sink sink) { _body = std::move(sink); }
  void OnHeaderLine(Sink sink) { _header = std::move(sink); }
  std::string ErrorText(CURLcode code) const;

 private:
  Sink _body;
  Sink _header;
  std::array<char, CURL_ERROR_SIZE> _details{};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy;
};

}  // namespace Pelagon
