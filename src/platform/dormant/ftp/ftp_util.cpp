/*
 * Runs FTP operations through libcurl, each as one Request that is built from the client's
 * settings, performed and then dropped. The Request constructor applies address, account, proxy
 * and transfer mode; the operation adds its own options before Perform, which blocks and turns a
 * failure into FtpError. Uploads read from a stream, listings are collected as lines, and
 * renaming, deleting and the like go as raw commands after the change to the remote folder. No
 * connection state passes from one operation to the next: only the client's settings last.
 */
#include "platform/dormant/ftp/ftp_util.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/dormant/curl_handle.h"
#include "engine/dormant/web_request.h"

namespace Pelagon {
namespace {

constexpr std::string_view kScheme = "ftp://";
constexpr std::size_t kBlock = 4096;
constexpr const char* kBlanks = " \t\r\n";

// Strips the given characters from both ends and leaves those inside: "/a/b/" without "/" is
// "a/b". Text made of nothing else gives an empty string.
std::string Trimmed(const std::string& text, const char* characters) {
  const std::size_t first = text.find_first_not_of(characters);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(characters) + 1 - first);
}

// A line break would end the command and start one of the name's choosing.
const std::string& OneLine(const std::string& text) {
  if (std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == '\x7f'; })) {
    throw FtpError("a name holds a control character");
  }
  return text;
}

// Without a name, the address is the folder's, and a download would fetch its listing.
const std::string& FileName(const std::string& name) {
  if (name.empty() || name.ends_with('/')) throw FtpError("a file name is missing");
  return name;
}

// "drwxr-xr-x 2 owner group 4096 Mar 02 10:00 name" in a Unix-style listing, and
// "03-02-26  10:00AM       <DIR>          name" in a DOS-style one. Only the mode or the third field
// counts, since a name or an owner may hold "DIR" too.
bool DescribesAFolder(const std::string& line) {
  std::istringstream fields(line);
  std::string mode, second, third;
  fields >> mode >> second >> third;
  if (third == "<DIR>") return true;
  // Position 10 is the first after the mode, so "drwxr-xr-x" passes, as does "drwxr-xr-x+", while
  // "directory1" fails at its "i". When no other character is found the result is npos, which is
  // above 10 too.
  return mode.size() >= 10 && mode[0] == 'd' && mode.find_first_not_of("-rwxsStTlL", 1) >= 10;
}

std::ifstream OpenLocal(const std::string& path) {
  if (!std::filesystem::is_regular_file(path)) {
    throw FtpError("本地文件不存在,文件路径:" + (std::filesystem::current_path() / path).string());
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) throw FtpError("can't read " + path);
  return file;
}

// Feeds libcurl at most 4096 bytes a call, straight from the stream's buffer. A count of 0, at the
// end of the stream, tells libcurl that the upload is complete.
std::size_t ReadBlock(char* bytes, std::size_t, std::size_t room, void* source) {
  auto& stream = *static_cast<std::istream*>(source);
  try {
    const auto count = stream.rdbuf()->sgetn(bytes, static_cast<std::streamsize>(std::min(room, kBlock)));
    return static_cast<std::size_t>(count);
  } catch (const std::exception&) {
    // An exception must not pass through libcurl's C code; the abort makes the transfer fail
    // instead of ending as if the data were complete.
    return CURL_READFUNC_ABORT;
  }
}

// One request for a name in the client's current folder, or for that folder.
class Request : public CurlHandle {
 public:
  // The host loses its outer slashes and the remote path starts and ends with one, so the parts
  // join with a single slash: path "/logs/" and name "a.txt" give "/logs/a.txt" after the host.
  explicit Request(const FTPUtil& ftp, const std::string& name = "")
      : CurlHandle(Trimmed(ftp.Host(), "/") + EscapeUrlPath(OneLine(ftp.RemotePath() + name)), "ftp") {
    // This option overrides a port in the URL, so it is set only for a port other than the
    // default.
    if (ftp.Port() != FTPUtil::kDefaultPort) Set(CURLOPT_PORT, long{ftp.Port()});
    // With either one missing, neither is set, and libcurl uses its default login.
    if (!ftp.UserId().empty() && !ftp.Password().empty()) {
      Set(CURLOPT_USERNAME, OneLine(ftp.UserId()).c_str());
      Set(CURLOPT_PASSWORD, OneLine(ftp.Password()).c_str());
    }
    // Set even when empty, since libcurl would otherwise take a proxy from the environment.
    Set(CURLOPT_PROXY, ftp.Proxy().c_str());
    // Otherwise an HTTP proxy is sent a GET, whatever the command, and its answer counts as success.
    Set(CURLOPT_HTTPPROXYTUNNEL, 1L);
    // Demands encryption for both the commands and the data; the request fails if the server can't
    // provide it.
    if (ftp.EnableSsl()) Set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
    if (!ftp.UseBinary()) Set(CURLOPT_TRANSFERTEXT, 1L);
    // Active mode: the server connects back, and "-" lets libcurl choose the local address.
    if (!ftp.UsePassive()) Set(CURLOPT_FTPPORT, "-");
    Set(CURLOPT_BUFFERSIZE, long{kBlock});
  }

  void Perform() {
    if (const CURLcode code = curl_easy_perform(Get()); code != CURLE_OK) throw FtpError(ErrorText(code));
  }

  // libcurl keeps only a pointer to the stream, which must live until Perform returns.
  void Store(std::istream& stream) {
    Set(CURLOPT_UPLOAD, 1L);
    Set(CURLOPT_READFUNCTION, ReadBlock);
    Set(CURLOPT_READDATA, &stream);
    Perform();
  }

  // Sends them once it has changed to the folder.
  void Command(std::initializer_list<std::string> lines) {
    // libcurl doesn't copy the list, so it has to outlive Perform; the pointer also frees it when
    // a later line throws.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list(nullptr, curl_slist_free_all);
    for (const std::string& line : lines) {
      curl_slist* head = curl_slist_append(list.get(), OneLine(line).c_str());
      if (!head) throw std::bad_alloc();
      // Only the first append makes a new head; later ones return the same one, which is already
      // owned.
      if (!list) list.reset(head);
    }
    // Without this, the folder's listing would be transferred before the commands run.
    Set(CURLOPT_NOBODY, 1L);
    Set(CURLOPT_POSTQUOTE, list.get());
    Perform();
  }

  std::vector<std::string> Lines() {
    std::stringstream text;
    OnBody([&text](std::string_view bytes) { return static_cast<bool>(text << bytes); });
    Perform();
    std::vector<std::string> lines;
    // Servers end lines with "\r\n": getline removes the "\n" and Trimmed the "\r", so
    // "a\r\nb\r\n" gives "a" and "b".
    for (std::string line; std::getline(text, line);) lines.push_back(Trimmed(line, "\r"));
    return lines;
  }
};

}  // namespace

FTPUtil::FTPUtil(std::string host, std::string userId, std::string password, int port, std::string proxy,
                 bool enableSsl, bool useBinary, bool usePassive)
    : host(std::move(host)),
      userId(std::move(userId)),
      password(std::move(password)),
      port(port),
      proxy(std::move(proxy)),
      enableSsl(enableSsl),
      useBinary(useBinary),
      usePassive(usePassive) {
  if (!curl_strnequal(this->host.c_str(), kScheme.data(), kScheme.size())) this->host.insert(0, kScheme);
}

// Keeps the path with one slash at each end, as Request relies on: "logs" and "/logs//" both
// become "/logs/", and "" becomes "/". The value replaces the old path and isn't added to it.
void FTPUtil::SetRemotePath(const std::string& value) {
  const std::string bare = Trimmed(value, "/");
  remotePath = bare.empty() ? "/" : "/" + bare + "/";
}

bool FTPUtil::Upload(const std::string& localPath, const std::string& remoteFileName) const {
  std::ifstream file = OpenLocal(localPath);
  Request(*this, FileName(remoteFileName)).Store(file);
  return true;
}

bool FTPUtil::Download(const std::string& serverName, const std::string& localName) const {
  // Built before the local file is opened, so a bad name throws without creating that file.
  Request request(*this, FileName(serverName));
  std::ofstream file(localName, std::ios::binary | std::ios::app);
  if (!file) throw FtpError("can't write " + localName);
  // Opening in append mode has created the file if need be, so its size can be read: 0 fetches
  // everything, while 1000 asks the server to start at byte 1000.
  request.Set(CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(std::filesystem::file_size(localName)));
  request.OnBody([&file](std::string_view bytes) { return static_cast<bool>(file << bytes); });
  request.Perform();
  // The last bytes may still be in the stream's buffer, and a full disk may show only here.
  if (!file.flush()) throw FtpError("can't write " + localName);
  return true;
}

bool FTPUtil::Append(const std::string& localPath, const std::string& remoteFileName) const {
  std::ifstream file = OpenLocal(localPath);
  return Append(file, remoteFileName);
}

bool FTPUtil::Append(std::istream& stream, const std::string& remoteFileName) const {
  if (!stream) return false;
  Request request(*this, FileName(remoteFileName));
  // Makes libcurl send APPE in place of STOR, which would replace the remote file.
  request.Set(CURLOPT_APPEND, 1L);
  request.Store(stream);
  return true;
}

bool FTPUtil::Rename(const std::string& oldFileName, const std::string& newFileName) const {
  // The server needs RNTO right after RNFR on the same connection, so both go in one request.
  Request(*this).Command({"RNFR " + oldFileName, "RNTO " + newFileName});
  return true;
}

bool FTPUtil::DeleteFile(const std::string& fileName) const {
  Request(*this).Command({"DELE " + fileName});
  return true;
}

bool FTPUtil::MakeDirectory(const std::string& dirName) const {
  Request(*this).Command({"MKD " + dirName});
  return true;
}

bool FTPUtil::DeleteDirectory(const std::string& dirName) const {
  Request(*this).Command({"RMD " + dirName});
  return true;
}

std::vector<std::string> FTPUtil::GetFileList() const {
  Request request(*this);
  // Asks for bare names (NLST), where GetFileDetails gets the full listing.
  request.Set(CURLOPT_DIRLISTONLY, 1L);
  return request.Lines();
}

std::vector<std::string> FTPUtil::GetFileDetails() const { return Request(*this).Lines(); }

std::vector<std::string> FTPUtil::GetDirectorys(const std::string& dirName) const {
  const std::string bare = Trimmed(dirName, "/");
  // The slash at the end marks the name as a folder; without it libcurl would try to fetch a file.
  std::vector<std::string> lines = Request(*this, bare.empty() ? "" : bare + "/").Lines();
  std::erase_if(lines, [](const std::string& line) { return !DescribesAFolder(line); });
  return lines;
}

std::int64_t FTPUtil::GetFileSize(const std::string& fileName) const {
  Request request(*this, FileName(fileName));
  request.Set(CURLOPT_NOBODY, 1L);
  request.Set(CURLOPT_TRANSFERTEXT, 0L);  // servers refuse to count in text mode
  request.Perform();
  // Stays negative when the server doesn't tell the size, so an empty file's 0 is still a valid
  // answer.
  curl_off_t size = -1;
  curl_easy_getinfo(request.Get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  if (size < 0) throw FtpError("the server gave no size");
  return size;
}

std::string FTPUtil::CurrentDirectory() const {
  std::string status;
  Request request(*this);
  request.OnHeaderLine([&status](std::string_view line) {
    // A later 257 reply replaces an earlier one, so the answer to the PWD sent after the folder
    // change is the one kept.
    if (line.starts_with("257")) status = line;
    return true;
  });
  request.Command({"PWD"});
  const std::size_t first = status.find('"');
  const std::size_t last = status.rfind('"');
  // Equal positions mean no quote at all or a single one. For 257 "/logs" the quotes are at 4 and
  // 10, and the 5 characters between them are returned.
  return first == last ? "" : status.substr(first + 1, last - first - 1);
}

bool FTPUtil::CheckFileExist(const std::string& fileName) const {
  const std::string name = Trimmed(fileName, kBlanks);
  // Looks through the current remote folder's names and ignores case, so "A.TXT" finds "a.txt". A
  // blank name is answered without a request.
  return !name.empty() && std::ranges::any_of(GetFileList(), [&name](const std::string& line) {
    return line.size() == name.size() && curl_strequal(line.c_str(), name.c_str());
  });
}

}  // namespace Pelagon
