#pragma once

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace Pelagon {

// A request that was refused or broke off. The message never holds the account.
class FtpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A client for one server and account, with a current remote folder. Each operation blocks, on a
// connection of its own, and throws FtpError when it fails or a name holds a control character.
class FTPUtil {
 public:
  static constexpr int kDefaultPort = 21;

  // `proxy` is an address such as "socks5://host:1080"; empty for none.
  FTPUtil(std::string host, std::string userId, std::string password, int port = kDefaultPort,
          std::string proxy = "", bool enableSsl = false, bool useBinary = true, bool usePassive = true);

  const std::string& Host() const { return host; }
  const std::string& UserId() const { return userId; }
  const std::string& Password() const { return password; }
  bool EnableSsl() const { return enableSsl; }
  const std::string& Proxy() const { return proxy; }
  void SetProxy(std::string value) { proxy = std::move(value); }
  // While it is the default, a port in the host's text holds.
  int Port() const { return port; }
  void SetPort(int value) { port = value; }
  bool UsePassive() const { return usePassive; }
  void SetUsePassive(bool value) { usePassive = value; }
  bool UseBinary() const { return useBinary; }
  void SetUseBinary(bool value) { useBinary = value; }
  const std::string& RemotePath() const { return remotePath; }
  void SetRemotePath(const std::string& value);
  void ChangeDirectory(const std::string& dirName) { SetRemotePath(dirName); }

  bool Upload(const std::string& localPath, const std::string& remoteFileName) const;
  // Goes on from the end of the local file, when there is one.
  bool Download(const std::string& serverName, const std::string& localName) const;
  bool Append(const std::string& localPath, const std::string& remoteFileName) const;
  bool Append(std::istream& stream, const std::string& remoteFileName) const;  // false when unreadable
  bool Rename(const std::string& oldFileName, const std::string& newFileName) const;
  bool DeleteFile(const std::string& fileName) const;
  bool MakeDirectory(const std::string& dirName) const;
  bool DeleteDirectory(const std::string& dirName) const;

  std::vector<std::string> GetFileList() const;
  std::vector<std::string> GetFileDetails() const;
  // The lines of the listing that describe folders, in a Unix-style or a DOS-style listing.
  std::vector<std::string> GetDirectorys(const std::string& dirName = "") const;
  std::int64_t GetFileSize(const std::string& fileName) const;
  std::string CurrentDirectory() const;
  bool CheckFileExist(const std::string& fileName) const;

 private:
  std::string host;
  std::string userId;
  std::string password;
  int port;
  std::string proxy;
  bool enableSsl;
  bool useBinary;
  bool usePassive;
  std::string remotePath = "/";
};

}  // namespace Pelagon
