#!/usr/bin/env python3
"""Local HTTPS servers for the HTTP client's tests.

Makes a test CA and four server certificates in the given folder (sound, for
another host name, expired, from an unknown CA), starts one server for each
on 127.0.0.1 and prints their ports on one line, then serves until its
standard input closes.
"""
import http.server
import os
import socket
import struct
import ssl
import subprocess
import sys
import threading
import time
import zlib

folder = sys.argv[1]


def openssl(*args):
    subprocess.run(["openssl", *args], check=True, cwd=folder,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_ca(name):
    openssl("req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
            "-nodes", "-keyout", name + ".key", "-out", name + ".pem", "-days", "2",
            "-subj", "/CN=" + name)


def make_cert(name, ca, host, start=None, end=None):
    with open(os.path.join(folder, name + ".ext"), "w") as f:
        f.write("subjectAltName=DNS:%s\n" % host)
        f.write("basicConstraints=CA:FALSE\n")
    openssl("req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
            "-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=" + host)
    if start is None:
        openssl("x509", "-req", "-in", name + ".csr", "-CA", ca + ".pem", "-CAkey", ca + ".key",
                "-CAcreateserial", "-out", name + ".pem", "-days", "2", "-extfile", name + ".ext")
        return
    # A certificate whose dates are long past goes through "openssl ca".
    os.makedirs(os.path.join(folder, "db"), exist_ok=True)
    open(os.path.join(folder, "db", "index.txt"), "w").close()
    with open(os.path.join(folder, "ca.cnf"), "w") as f:
        f.write("[ca]\ndefault_ca=c\n[c]\ndatabase=db/index.txt\nnew_certs_dir=db\n"
                "serial=db/serial\ndefault_md=sha256\npolicy=p\ncopy_extensions=none\n"
                "unique_subject=no\n[p]\ncommonName=supplied\n")
    with open(os.path.join(folder, "db", "serial"), "w") as f:
        f.write("1000\n")
    openssl("ca", "-batch", "-config", "ca.cnf", "-cert", ca + ".pem", "-keyfile", ca + ".key",
            "-in", name + ".csr", "-out", name + ".pem", "-startdate", start, "-enddate", end,
            "-extfile", name + ".ext", "-notext")


make_ca("ca")
make_ca("autre_ca")
make_cert("bon", "ca", "localhost")
make_cert("mauvais_nom", "ca", "ailleurs.example")
make_cert("expire", "ca", "localhost", "20200101000000Z", "20200102000000Z")
make_cert("inconnu", "autre_ca", "localhost")


# The ranking service. The address's first folder picks how it answers
# ("/ok/ws/12/vtrrankweb/FFT.php"); each ranking type keeps a journal of the
# bodies it was sent, read back with GET /journal/<type>.
RANKINGS = ["NC", "40", "30/5", "30/4", "30/3", "30/2", "30/1", "30", "15/5", "15/4", "15/3",
            "15/2", "15/1", "15", "5/6", "4/6", "3/6", "2/6", "1/6", "0", "-2/6", "-4/6", "-15",
            "-30"]
journals = {}
journals_lock = threading.Lock()


def ranking_of(licence):
    return RANKINGS[int(licence[:7]) % len(RANKINGS)]


def ranking_answer(mode, body):
    licences = [l for l in body.decode("latin-1")[len("LICENCE="):].split(";") if l]
    known = [l for l in licences if not l.startswith("9")]
    expire = "010120" if mode == "passe" else "311230"
    if mode == "surcharge":
        return b"<joueurs err='2'></joueurs>"
    if mode == "travaux":
        return b"<joueurs err='3'></joueurs>"
    if mode == "zero":
        return ("<joueurs err='0' expire='%s' nb='0'></joueurs>" % expire).encode()
    if mode == "lettres":
        return b"<joueurs err='zero' expire='31l230' nb='deux'></joueurs>"
    if mode == "negatif":
        return ("<joueurs err='0' expire='%s' nb='-3'></joueurs>" % expire).encode()
    items = []
    for l in known:
        clt = ranking_of(l)
        if mode == "long":
            clt = "15/4-TROPLONG"
        elif mode == "nul" and not items:
            clt = clt + "\0x"
        items.append("<lic>%s</lic><clt>%s</clt>" % (l, clt))
    text = "<?xml version='1.0' encoding='ISO-8859-1'?>\n<joueurs err='0' expire='%s' nb='%d'>%s" % (
        expire, len(known), ("\0\n" if mode == "nul" else "\n").join(items))
    if mode != "sansfin":
        text += "</joueurs>"
    data = text.encode("latin-1")
    if mode == "nul":
        data = b"\0" + data
    return data


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body, headers=()):
        self.send_response(status)
        for k, v in headers:
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def describe(self, body):
        h = self.headers
        lines = ["method=" + self.command, "path=" + self.path,
                 "agent=" + str(h.get("User-Agent")), "referer=" + str(h.get("Referer")),
                 "accept=" + str(h.get("Accept")), "type=" + str(h.get("Content-Type")),
                 "ims=" + str(h.get("If-Modified-Since"))]
        char, age = h.get("Accept-Char"), h.get("Accept-Age")
        if char is not None and age is not None:
            expected = zlib.crc32(body + b" " + age.encode()) & 0xFFFFFFFF
            ok = int(char, 16) == expected and age == "%x" % int(age, 16)
            lines.append("signature=" + ("ok" if ok else "bad"))
            lines.append("age=" + age)
        lines.append("body=" + body.decode("latin-1"))
        return ("\n".join(lines)).encode("latin-1")

    def do_GET(self):
        self.route(b"")

    def do_POST(self):
        n = int(self.headers.get("Content-Length", "0"))
        self.route(self.rfile.read(n))

    def ranking_service(self, path, body):
        parts = path.split("/")
        mode = parts[1] if parts[1] != "ws" else "ok"
        kind = parts[-1][:-len(".php")]
        with journals_lock:
            journal = journals.setdefault(kind, [])
            journal.append(body.decode("latin-1"))
            count = len(journal)
        h = self.headers
        char, age = h.get("Accept-Char"), h.get("Accept-Age")
        if char is None or age is None or int(char, 16) != zlib.crc32(body + b" " + age.encode()):
            self.answer(403, b"signature")
            return
        probe = body == b"LICENCE=0000001A"
        if mode in ("lent", "treslent") and not probe:
            time.sleep(0.5 if mode == "lent" else 1.5)
        if mode == "echec" and not probe and count > 2:
            self.answer(500, b"panne")
            return
        if mode == "infini" and not probe:
            self.send_response(200)
            self.end_headers()
            chunk = b"<joueurs err='0' expire='311230' nb='1'>" + b"x" * 65536
            try:
                while True:
                    self.wfile.write(chunk)
            except OSError:
                pass
            self.close_connection = True
            return
        if mode == "coupure" and not probe:
            self.send_response(200)
            self.send_header("Content-Length", "5000")
            self.end_headers()
            self.wfile.write(b"<joueurs err='0' expire='311230' nb='1'><lic>")
            self.wfile.flush()
            # An abortive close: the peer sees a reset, not an end.
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER,
                                       struct.pack("ii", 1, 0))
            self.connection.close()
            self.close_connection = True
            return
        self.answer(200, ranking_answer(mode, body))

    def route(self, body):
        path = self.path.split("?")[0]
        if "/ws/12/vtrrankweb/" in path and path.endswith(".php"):
            self.ranking_service(path, body)
        elif path.startswith("/journal/"):
            with journals_lock:
                journal = list(journals.get(path[len("/journal/"):], []))
            self.answer(200, "\n".join(journal).encode("latin-1"))
        elif path == "/grand":
            n = int(self.path.split("n=")[1])
            pattern = bytes(range(256))
            data = (pattern * (n // 256 + 1))[:n]
            self.answer(200, data)
        elif path == "/vide":
            self.answer(200, b"")
        elif path == "/erreur":
            self.answer(500, b"panne")
        elif path == "/renvoi":
            self.answer(302, b"", [("Location", "/echo")])
        elif path == "/lent":
            self.send_response(200)
            self.send_header("Content-Length", "100")
            self.end_headers()
            self.wfile.write(b"x")
            self.wfile.flush()
            time.sleep(30)
        else:
            self.answer(200, self.describe(body))


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True


ports = []
for name in ("bon", "mauvais_nom", "expire", "inconnu"):
    server = Server(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(folder, name + ".pem"), os.path.join(folder, name + ".key"))
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    ports.append(str(server.server_address[1]))
print(" ".join(ports), flush=True)
sys.stdin.read()
