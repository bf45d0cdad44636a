/*
 * Runs FTPUtil against a local test server that serves a folder on the same disk. Tests can
 * therefore place and inspect files directly, without going through the client under test. The
 * server also keeps a record of the commands it received, which shows how a transfer was made and
 * what was never sent. Refused requests surface as FtpError, while a source stream that cannot be
 * read gives false.
 */
#include <sstream>

#include "dormant/net/peer_test.h"
#include "platform/dormant/ftp/ftp_util.h"

namespace Pelagon {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class Ftp : public PeerTest {
 protected:
  // Reads the server's record, kept beside the served folder; empty text means that no command was
  // recorded.
  std::string Commands() { return files.Read(served + ".commands").value_or(""); }

  // Has to stand before ftp, which reads the port while it is being constructed. The password
  // there holds "@" and ":", which would split an address if passed on unescaped.
  Peer server{"ftp", served};
  FTPUtil ftp{"127.0.0.1", "diver", "p@ss:word", server.port};
  const std::string local = host.DataFolder() + "/local";
};

TEST_F(Ftp, FilesGoUpAndComeBackAndADownloadResumes) {
  std::string bytes;
  // The pattern includes zero bytes and line ends, which a text transfer could change. Its period
  // of 251 does not divide usual block sizes, so a misplaced block shows.
  for (int i = 0; i < 20'000; ++i) bytes += static_cast<char>(i % 251);
  // Every special part of this name means something in a URL: "%41" would become "A", and
  // ";type=A" would ask for a text transfer. They must reach the server as plain characters.
  const std::string name = "鱼 #1?%41;type=A";
  files.Write(local, bytes);
  EXPECT_TRUE(ftp.Upload(local, name));
  EXPECT_TRUE(ftp.Append(local, name));
  std::istringstream tail("tail");
  EXPECT_TRUE(ftp.Append(tail, name));
  const std::string whole = bytes + bytes + "tail";
  EXPECT_TRUE(files.Read(served + "/" + name) == whole);
  EXPECT_EQ(ftp.GetFileSize(name), 40'004);

  // Active mode makes the client announce its own port, seen as EPRT below. The local file still
  // holds the first 20,000 bytes, so the first download asks for the rest with REST 20000.
  ftp.SetUsePassive(false);
  for (const std::string& path : {local, local, local + ".new"}) {  // half there, all there, absent
    EXPECT_TRUE(ftp.Download(name, path));
    EXPECT_TRUE(files.Read(path) == whole);
  }
  EXPECT_THAT(Commands(),
              testing::AllOf(HasSubstr("REST 20000"), HasSubstr("EPRT"), Not(HasSubstr("TYPE A"))));
  ftp.SetUseBinary(false);
  ftp.Upload(local, "text");
  EXPECT_THAT(Commands(), HasSubstr("TYPE A"));
}

TEST_F(Ftp, OperationsActInTheCurrentFolder) {
  EXPECT_TRUE(ftp.MakeDirectory("deep sea"));
  // Extra slashes are tidied away. RemotePath() ends in a slash, while CurrentDirectory() does
  // not.
  ftp.ChangeDirectory("//deep sea/");
  EXPECT_EQ(ftp.RemotePath(), "/deep sea/");
  EXPECT_EQ(ftp.CurrentDirectory(), "/deep sea");
  EXPECT_THAT(ftp.GetFileList(), ElementsAre());

  files.Write(served + "/deep sea/old", "12345");
  files.CreateFolders(served + "/deep sea/reef/DIR cave");
  files.CreateFolders(served + "/deep sea/reef/other");
  EXPECT_TRUE(ftp.Rename("old", "New.txt"));
  EXPECT_THAT(ftp.GetFileList(), ElementsAre("New.txt", "reef"));
  EXPECT_THAT(ftp.GetFileDetails(), ElementsAre(HasSubstr(" 5 "), testing::StartsWith("d")));
  EXPECT_THAT(ftp.GetDirectorys("reef"), ElementsAre(EndsWith(" DIR cave"), EndsWith(" other")));
  // The name is trimmed and compared without regard to case, but as a whole: "new" does not match
  // "New.txt", and a blank name matches nothing.
  EXPECT_TRUE(ftp.CheckFileExist(" new.TXT "));
  EXPECT_FALSE(ftp.CheckFileExist("new"));
  EXPECT_FALSE(ftp.CheckFileExist(" "));

  EXPECT_TRUE(ftp.DeleteFile("New.txt"));
  EXPECT_TRUE(ftp.DeleteDirectory("reef/other"));
  EXPECT_FALSE(files.Exists(served + "/deep sea/New.txt"));
  EXPECT_FALSE(files.Exists(served + "/deep sea/reef/other"));
}

TEST_F(Ftp, FoldersAreKnownByTheirEntryNotByTheirName) {
  files.CreateFolders(served + "/reef/DIR cave");
  files.CreateFolders(served + "/reef/kelp");
  // A file whose name starts with the word that marks folders in a DOS listing. It must stay out
  // of the folder list in both styles, while the folder "DIR cave" stays in.
  files.Write(served + "/reef/DIR notes", "a file");
  const Peer windows("ftp-dos", served);
  for (const auto& [style, port] : {std::pair{"Unix", server.port}, {"DOS", windows.port}}) {
    SCOPED_TRACE(style);
    const FTPUtil reef("127.0.0.1", "diver", "p@ss:word", port);
    EXPECT_THAT(reef.GetDirectorys("reef"), ElementsAre(EndsWith(" DIR cave"), EndsWith(" kelp")));
    EXPECT_THAT(reef.GetDirectorys(), ElementsAre(EndsWith(" reef")));
  }
}

TEST_F(Ftp, FailuresReachTheCallerWithoutThePassword) {
  EXPECT_THAT([&] { ftp.Upload(local, "a"); }, ThrowsMessage<FtpError>("本地文件不存在,文件路径:" + local));
  EXPECT_THROW(ftp.Download("missing", local), FtpError);
  EXPECT_THROW(ftp.Download("", local), FtpError);
  EXPECT_THROW(ftp.GetFileSize("missing"), FtpError);
  EXPECT_THROW(ftp.DeleteFile("missing"), FtpError);
  // A stream without a buffer is bad from the start, so there is nothing to send and the result is
  // false instead of an exception.
  std::istream unreadable(nullptr);
  EXPECT_FALSE(ftp.Append(unreadable, "a"));

  const FTPUtil stranger(server.address, "diver", "guessed");
  EXPECT_THAT([&] { stranger.GetFileList(); }, ThrowsMessage<FtpError>(Not(HasSubstr("guessed"))));
  EXPECT_EQ(log.Count("guessed"), 0);
  // Half an account is none, and guests may only read.
  const FTPUtil guest("FTP://127.0.0.1/", "diver", "", server.port);
  EXPECT_EQ(guest.CurrentDirectory(), "/");
  EXPECT_THROW(guest.MakeDirectory("a"), FtpError);

  // A proxy that cannot be reached has to fail the request; the client may not go around it to the
  // server.
  ftp.SetProxy("socks5://127.0.0.1:1");
  EXPECT_THROW(ftp.GetFileList(), FtpError);
}

TEST_F(Ftp, ANameCannotSmuggleACommand) {
  files.Write(local, "a");
  // A line end would finish one command and begin another. The explicit length keeps the
  // characters behind the zero byte, which a plain literal would lose.
  for (const std::string& name : {std::string("a\r\nDELE b"), std::string("a\0b", 3), std::string("a\x7f")}) {
    EXPECT_THROW(ftp.MakeDirectory(name), FtpError);
    EXPECT_THROW(ftp.Rename("a", name), FtpError);
    EXPECT_THROW(ftp.Upload(local, name), FtpError);
    EXPECT_THROW(FTPUtil(server.address, name, "b").GetFileList(), FtpError);
    // Works on a copy, so the bad folder does not stay in ftp for the next round.
    FTPUtil moved = ftp;
    moved.ChangeDirectory(name);
    EXPECT_THROW(moved.GetFileList(), FtpError);
  }
  // The names are refused before anything is sent, so not even a login is on record.
  EXPECT_EQ(Commands(), "");
}

TEST_F(Ftp, WithSslThePasswordGoesToNoServerWithoutATrustedCertificate) {
  const Peer selfSigned("ftps", served);
  const auto list = [](int port) {
    FTPUtil("127.0.0.1", "diver", "p@ss:word", port, "", true).GetFileList();
  };
  EXPECT_THAT([&] { list(selfSigned.port); }, ThrowsMessage<FtpError>(HasSubstr("certificate")));
  // This server speaks plain FTP. When SSL was asked for, the client must give up rather than go
  // on without it, so no PASS may appear in the record.
  EXPECT_THROW(list(server.port), FtpError);
  EXPECT_THAT(Commands(), Not(HasSubstr("PASS")));
}

}  // namespace
}  // namespace Pelagon
