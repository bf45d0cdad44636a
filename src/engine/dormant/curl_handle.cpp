/*
 * Sets up a libcurl easy handle with shared limits and passes the body and header bytes that
 * arrive to the caller's sinks.
 */
#include "engine/dormant/curl_handle.h"

namespace Pelagon {
namespace {

// A peer that stays silent for so long has failed.
constexpr long kPatienceSeconds = 60;

CURL* NewEasyHandle() {
  // A static, so the global start runs once and its result is kept for later handles.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURL* easy = started == CURLE_OK ? curl_easy_init() : nullptr;
  if (!easy) throw std::runtime_error("libcurl could not start");
  return easy;
}

std::size_t Pour(char* bytes, std::size_t, std::size_t count, void* target) {
  const auto& sink = *static_cast<CurlHandle::Sink*>(target);
  try {
    // Any count other than the one given makes libcurl end the transfer. Without a sink the bytes
    // are dropped and count as taken.
    return !sink || sink({bytes, count}) ? count : 0;
  } catch (const std::exception&) {
    return 0;  // nothing may be thrown through C code
  }
}

}  // namespace

CurlHandle::CurlHandle(const std::string& url, const char* protocols)
    : _easy(NewEasyHandle(), curl_easy_cleanup) {
  Set(CURLOPT_ERRORBUFFER, _details.data());
  Set(CURLOPT_URL, url.c_str());
  Set(CURLOPT_PROTOCOLS_STR, protocols);
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_SSL_VERIFYPEER, 1L);
  Set(CURLOPT_SSL_VERIFYHOST, 2L);
  Set(CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
  Set(CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
  // Fewer than 1 byte a second for 60 seconds ends the transfer.
  Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  Set(CURLOPT_WRITEFUNCTION, Pour);
  // libcurl keeps this address, so the object must stay where it is.
  Set(CURLOPT_WRITEDATA, &_body);
  Set(CURLOPT_HEADERFUNCTION, Pour);
  Set(CURLOPT_HEADERDATA, &_header);
}

std::string CurlHandle::ErrorText(CURLcode code) const {
  return _details[0] ? _details.data() : curl_easy_strerror(code);
}

}  // namespace Pelagon
