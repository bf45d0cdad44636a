"""A server on loopback for the tests: peer.py http|https|ftp|ftps|ftp-dos FOLDER.

ftp-dos lists folders as servers on Windows do.

It prints its port, serves FOLDER, and ends when its standard input does.
"""
import functools
import http.server
import logging
import os
import ssl
import stat
import sys
import threading
import time


def self_signed(folder):
    from OpenSSL import crypto

    key = crypto.PKey()
    key.generate_key(crypto.TYPE_RSA, 2048)
    certificate = crypto.X509()
    certificate.get_subject().CN = "127.0.0.1"
    certificate.set_issuer(certificate.get_subject())
    certificate.gmtime_adj_notBefore(-3600)
    certificate.gmtime_adj_notAfter(3600)
    certificate.set_pubkey(key)
    certificate.sign(key, "sha256")
    path = folder + ".pem"
    with open(path, "wb") as file:
        file.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
        file.write(crypto.dump_certificate(crypto.FILETYPE_PEM, certificate))
    return path


class WebHandler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if not self.path.startswith("/redirect?"):
            return super().do_GET()
        self.send_response(302)
        self.send_header("Location", self.path.partition("?")[2])
        self.end_headers()

    def log_message(self, *arguments):
        pass


def web_server(folder, secure):
    server = http.server.HTTPServer(("127.0.0.1", 0), functools.partial(WebHandler, directory=folder))
    if secure:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(self_signed(folder))
        server.socket = context.wrap_socket(server.socket, server_side=True)
    return server


def ftp_server(folder, secure, style):
    from pyftpdlib import authorizers, filesystems, handlers, servers

    class DosListing(filesystems.AbstractedFS):
        def format_list(self, basedir, listing, ignore_err=True):
            for name in listing:
                status = self.stat(os.path.join(basedir, name))
                when = time.strftime("%m-%d-%y  %I:%M%p", time.localtime(status.st_mtime))
                size = "<DIR>         " if stat.S_ISDIR(status.st_mode) else "%14d" % status.st_size
                yield ("%s       %s %s\r\n" % (when, size, name)).encode("utf8")

    class Handler(handlers.TLS_FTPHandler if secure else handlers.FTPHandler):
        authorizer = authorizers.DummyAuthorizer()
        abstracted_fs = DosListing if style == "dos" else filesystems.AbstractedFS
        auth_failed_timeout = 0.001
        certfile = self_signed(folder) if secure else None

        def pre_process_command(self, line, command, argument):
            with open(folder + ".commands", "a", encoding="utf-8") as file:
                print(line, file=file)
            super().pre_process_command(line, command, argument)

    logging.basicConfig(level=logging.CRITICAL)
    Handler.authorizer.add_user("diver", "p@ss:word", folder, perm="elradfmw")
    Handler.authorizer.add_anonymous(folder)
    return servers.FTPServer(("127.0.0.1", 0), Handler)


if __name__ == "__main__":
    kind, root = sys.argv[1:]
    scheme, _, style = kind.partition("-")
    secure = scheme.endswith("s")
    peer = ftp_server(root, secure, style) if scheme.startswith("ftp") else web_server(root, secure)
    print(peer.socket.getsockname()[1], flush=True)
    threading.Thread(target=peer.serve_forever, daemon=True).start()
    sys.stdin.read()
    os._exit(0)
