#!/usr/bin/env python3
"""Local HTTPS servers for the HTTP client's tests.

Makes a test CA and four server certificates in the given folder (sound, for
another host name, expired, from an unknown CA), starts one server for each
on 127.0.0.1 and prints their ports on one line, then serves until its
standard input closes.
"""
import http.server
import os
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse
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


# The player check service ("/ws/12/controle/<type>.php"). A POST must be
# signed; its answer depends on the licence number (seven digits of the
# FFT licence): the player's record as text for TYPE=xml, the federation's
# page or a redirect for TYPE=html. A GET (the address the browser would
# open) answers the query's values, decoded, one "key=hex" a line.
def check_player(number):
    return ("<sexe>H</sexe><nom>MARTIN</nom><prenom>Jean</prenom><licence>%s</licence>"
            "<classement>15/4</classement><meilleur>15/3</meilleur><naissance>1990</naissance>"
            "<ligue>Lyonnais</ligue><numclub>50690001</numclub><club>TC Lyon</club>"
            "<nationalite>N</nationalite>" % licence_of(number))


def licence_of(number):
    return "%07d%s" % (number, "ABCDEFGHJKLMNPRSTUVWXYZ"[(number - 1) % 23])


def check_xml(number):
    head = "<?xml version='1.0' encoding='ISO-8859-1'?>\n<reponse>"
    if number in (1, 7):
        player = check_player(number)
        if number == 7:
            player = player.replace("MARTIN", "MARTINEZ")
        return head + "<joueur err='0'>" + player + "</joueur></reponse>"
    if number == 2:
        return head + "<joueur err='3'></joueur></reponse>"
    if number == 3:
        return head + "<erreur>inconnu</erreur></reponse>"
    if number == 4:
        return head + "<joueur>" + check_player(number) + "</joueur></reponse>"
    if number == 5:
        return head + "<joueur err='0'>" + check_player(number).split("<nationalite>")[0] + \
            "</joueur></reponse>"
    if number == 6:
        w = "W" * 3000
        return head + "<joueur err='0'><sexe>H</sexe><nom>%s</nom><prenom>%s</prenom>" \
            "<licence>%s</licence><classement>%s</classement><m/><naissance>%s</naissance>" \
            "<l/><n/><club>%s</club><nationalite>%s</nationalite></joueur></reponse>" % (
                w, w, licence_of(number), w, w, w, w)
    return head + "</reponse>"


def check_html(number, port, body):
    redirects = {11: "https://localhost:%d/fiche/%s" % (port, licence_of(11)),
                 12: "file:///etc/passwd",
                 13: "javascript:alert(1)",
                 14: "https://ailleurs.example/fiche",
                 15: "http://localhost:%d/fiche" % port}
    if number in redirects:
        return "Location: " + redirects[number] + "\r\n"
    return "<html><body><h1>Fiche FFT</h1><pre>%s</pre></body></html>" % body


def signed(headers, body):
    char, age = headers.get("Accept-Char"), headers.get("Accept-Age")
    if char is None or age is None:
        return False
    return int(char, 16) == zlib.crc32(body + b" " + age.encode()) & 0xFFFFFFFF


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

    def check_service(self, body):
        if self.command == "GET":
            query = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query,
                                          keep_blank_values=True, encoding="latin-1")
            lines = ["%s=%s" % (k, v[0].encode("latin-1").hex()) for k, v in sorted(query.items())]
            self.answer(200, "\n".join(lines).encode())
            return
        if not signed(self.headers, body):
            self.answer(403, b"signature")
            return
        form = urllib.parse.parse_qs(body.decode("latin-1"), keep_blank_values=True,
                                     encoding="latin-1")
        licence = form.get("LICENCE", [""])[0]
        number = int(licence[:7]) if licence[:7].isdigit() else 0
        kind = form.get("TYPE", [""])[0]
        if number == 16:
            self.answer(500, b"panne")
        elif kind == "xml":
            self.answer(200, check_xml(number).encode("latin-1"))
        else:
            self.answer(200, check_html(number, self.server.server_address[1],
                                        body.decode("latin-1")).encode("latin-1"))

    def do_GET(self):
        self.route(b"")

    def do_POST(self):
        n = int(self.headers.get("Content-Length", "0"))
        self.route(self.rfile.read(n))

    def route(self, body):
        path = self.path.split("?")[0]
        if path == "/grand":
            n = int(self.path.split("n=")[1])
            pattern = bytes(range(256))
            data = (pattern * (n // 256 + 1))[:n]
            self.answer(200, data)
        elif path.startswith("/ws/12/controle/"):
            self.check_service(body)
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
