#!/usr/bin/env python3
"""Local HTTPS servers for the web programs' tests.

Makes a test CA and four server certificates in the given folder (sound, for
another host name, expired, from an unknown CA), starts one server for each
on 127.0.0.1 and prints their ports on one line, then serves until its
standard input closes. Files the tests put in the folder's "fichiers"
sub-folder are served as they are at each request, under /fichiers/.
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
os.makedirs(os.path.join(folder, "fichiers"), exist_ok=True)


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
    if number == 17:
        return "<html>" + "x" * (5 << 20) + "</html>"
    return "<html><body><h1>Fiche FFT</h1><pre>%s</pre></body></html>" % body


def signed(headers, body):
    char, age = headers.get("Accept-Char"), headers.get("Accept-Age")
    if char is None or age is None:
        return False
    return int(char, 16) == zlib.crc32(body + b" " + age.encode()) & 0xFFFFFFFF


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

    def setup(self):
        super().setup()
        # Headers and body go out in two writes: without this each answer
        # waits for the peer's delayed acknowledgement.
        self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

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
        elif path.startswith("/ws/12/controle/"):
            self.check_service(body)
        elif path == "/vide":
            self.answer(200, b"")
        elif path == "/erreur":
            self.answer(500, b"panne")
        elif path == "/renvoi":
            target = self.path.split("vers=")[1] if "vers=" in self.path else "/echo"
            self.answer(302, b"", [("Location", target)])
        elif path.startswith("/fichiers/"):
            name = path[len("/fichiers/"):]
            full = os.path.join(folder, "fichiers", name)
            if "/" in name or name.startswith(".") or not os.path.isfile(full):
                self.answer(404, b"absent")
            else:
                with open(full, "rb") as f:
                    self.answer(200, f.read())
        elif path == "/coupe":
            # Half an answer, then the connection goes.
            self.send_response(200)
            self.send_header("Content-Length", "100000")
            self.end_headers()
            self.wfile.write(b"x" * 1000)
            self.wfile.flush()
            self.close_connection = True
            self.connection.shutdown(2)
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
