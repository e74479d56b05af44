#!/usr/bin/env bash
# A CUPS server of the tests' own: private configuration, spool and logs,
# listening on a free port of 127.0.0.1, with one cups-pdf queue made its
# default. It needs cupsd and cups-pdf (packages cups, printer-driver-cups-pdf)
# and root, as cups-pdf's backend runs only as root.
#   cupstest.sh start <folder>   starts it; <folder>/server holds "127.0.0.1:port"
#   cupstest.sh stop <folder>    stops the one started there
# A start that cannot run cupsd at all writes <folder>/skip with the reason
# and succeeds, so that the tests needing it skip with that message.
set -uo pipefail
action=${1:?usage: cupstest.sh start|stop <folder>}
dir=${2:?usage: cupstest.sh start|stop <folder>}
queue=VantrelPDF

stop() {
    if [ -f "$dir/cupsd.pid" ]; then
        local pid
        pid=$(cat "$dir/cupsd.pid")
        kill "$pid" 2>/dev/null
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null
        rm -f "$dir/cupsd.pid"
    fi
}

skip() {
    echo "$1" >"$dir/skip"
    echo "cupstest: $1" >&2
    stop
    exit 0
}

if [ "$action" = stop ]; then
    stop
    exit 0
fi

rm -rf "$dir"
mkdir -p "$dir"/{etc/ppd,spool/tmp,cache,state,log}
chmod 0755 "$dir" "$dir"/etc "$dir"/spool
chmod 1777 "$dir"/spool/tmp
cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[ -x "$cupsd" ] || skip "cupsd is not installed (Debian package cups)"
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "cups-pdf is not installed (Debian package printer-driver-cups-pdf)"
[ "$(id -u)" -eq 0 ] || skip "the cups-pdf queue needs root (its backend runs only as root)"
ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd /usr/share/ppd/cups-pdf/*.ppd 2>/dev/null | head -n 1)
[ -n "$ppd" ] || skip "the cups-pdf PPD is missing"

# A free port: the first one nothing listens on.
port=
for p in $(shuf -i 20000-40000 -n 50); do
    if ! (exec 3<>/dev/tcp/127.0.0.1/$p) 2>/dev/null; then port=$p; break; fi
done
[ -n "$port" ] || skip "no free port on 127.0.0.1"

cp /etc/cups/mime.types /etc/cups/mime.convs "$dir/etc/" 2>/dev/null || true
cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
FileDevice No
Sandboxing Relaxed
User lp
Group lp
SystemGroup root
CONF
cat >"$dir/etc/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
DefaultPolicy open
<Location />
  Order allow,deny
  Allow from 127.0.0.1
</Location>
<Policy open>
  <Limit All>
    Order allow,deny
    Allow from 127.0.0.1
  </Limit>
</Policy>
CONF
chmod 0644 "$dir"/etc/*.conf

"$cupsd" -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
echo $! >"$dir/cupsd.pid"
server=127.0.0.1:$port
for _ in $(seq 100); do
    if lpstat -h "$server" -r >/dev/null 2>&1; then break; fi
    if ! kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
        skip "cupsd does not start: $(tail -n 3 "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tr '\n' ' ')"
    fi
    sleep 0.1
done
lpstat -h "$server" -r >/dev/null 2>&1 || skip "cupsd does not answer on $server"
# PDF jobs reach cups-pdf as PostScript; pdftocairo's keeps the texts
# readable in the PDF it writes back.
if ! lpadmin -h "$server" -p "$queue" -E -v cups-pdf:/ -P "$ppd" \
        -o pdftops-renderer-default=pdftocairo >"$dir/log/lpadmin.out" 2>&1 ||
    ! lpadmin -h "$server" -d "$queue" >>"$dir/log/lpadmin.out" 2>&1; then
    stop
    echo "cupstest: the queue could not be made: $(cat "$dir/log/lpadmin.out")" >&2
    exit 1
fi
cupsenable -h "$server" "$queue" 2>/dev/null
cupsaccept -h "$server" "$queue" 2>/dev/null
echo "$server" >"$dir/server"
echo "cupstest: $queue on $server"
