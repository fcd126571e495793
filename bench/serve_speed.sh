#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The server under load beside nginx, on the loopback, in one run: wrk with
# 64 connections for 10 s each against the day API, the month page and the
# feed, pair by pair with nginx serving static files of the same bytes on
# as many workers as the server has threads; then the month page and the
# feed with a browser's Accept-Encoding (gzip, deflate, br).  Prints
# requests per second, p99 latency, errors and the ratios.
#
#   bench/serve_speed.sh [BUILD_DIR]     (default build/release)
#
# Only 127.0.0.1 is asked; every run is bounded by wrk's duration.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${SECONDS_PER_RUN:-10}
connections=64
threads=$(( $(nproc) < 4 ? $(nproc) : 4 ))

for tool in wrk nginx curl; do
  command -v "$tool" >/dev/null || [ -x "/usr/sbin/$tool" ] || { echo "serve_speed: $tool is missing" >&2; exit 77; }
done
nginx_bin=$(command -v nginx || echo /usr/sbin/nginx)

work=$(mktemp -d)
chmod 755 "$work"  # nginx's workers may run as another user
server_pid= nginx_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null && wait "$nginx_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A free port of the loopback.
free_port() {
  /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

workers=${WORKERS:-$(nproc)}
"$build/tsurphu" serve --listen 127.0.0.1:0 --threads "$workers" --quiet 2>"$work/serve.err" &
server_pid=$!
for _ in $(seq 100); do grep -q serving "$work/serve.err" && break; sleep 0.05; done
port=$(sed -n 's|.*http://127.0.0.1:\([0-9]*\)/|\1|p' "$work/serve.err")
[ -n "$port" ] || { cat "$work/serve.err" >&2; exit 1; }

day=/api/v1/day/2026-02-18
month=/month/2026-02
feed=/feeds/observances.ics
mkdir -p "$work/www"
curl -sf "http://127.0.0.1:$port$day" >"$work/www/day.json"
curl -sf "http://127.0.0.1:$port$month" >"$work/www/month.html"
curl -sf "http://127.0.0.1:$port$feed" >"$work/www/feed.ics"

nginx_port=$(free_port)
cat >"$work/nginx.conf" <<CONF
worker_processes $workers;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/body;
  proxy_temp_path $work/proxy;
  fastcgi_temp_path $work/fastcgi;
  uwsgi_temp_path $work/uwsgi;
  scgi_temp_path $work/scgi;
  keepalive_requests 1000;
  server {
    listen 127.0.0.1:$nginx_port;
    root $work/www;
    location = $day { default_type application/json; try_files /day.json =404; }
    location = $month { default_type text/html; try_files /month.html =404; }
    location = $feed { default_type text/calendar; try_files /feed.ics =404; }
  }
}
CONF
"$nginx_bin" -p "$work" -c "$work/nginx.conf" -g 'daemon off;' &
nginx_pid=$!
for _ in $(seq 100); do curl -sf "http://127.0.0.1:$nginx_port$day" >/dev/null && break; sleep 0.05; done
cmp <(curl -sf "http://127.0.0.1:$nginx_port$month") "$work/www/month.html"

# "requests/s p99-ms errors" of one wrk run; more arguments go to wrk.
load() {
  local url=$1 out
  shift
  out=$(wrk -t"$threads" -c"$connections" -d"${seconds}s" --latency "$@" "$url")
  local rps p99 errors
  rps=$(sed -n 's/^Requests\/sec: *\([0-9.]*\).*/\1/p' <<<"$out")
  p99=$(awk '$1 == "99%" { v = $2; if (v ~ /us$/) { sub(/us$/, "", v); v /= 1000 }
                            else if (v ~ /ms$/) { sub(/ms$/, "", v) }
                            else if (v ~ /s$/) { sub(/s$/, "", v); v *= 1000 }
                            printf "%.2f", v }' <<<"$out")
  errors=$(awk '/Non-2xx|Socket errors/ { for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+,?$/) s += $i } END { print s + 0 }' <<<"$out")
  echo "$rps $p99 $errors"
}

printf '%-34s %8s %12s %9s %7s\n' target bytes requests/s p99-ms errors
declare -A rate p99
for name in day month feed; do
  case $name in
    day) path=$day file=day.json ;;
    month) path=$month file=month.html ;;
    feed) path=$feed file=feed.ics ;;
  esac
  size=$(stat -c %s "$work/www/$file")
  read -r r l e < <(load "http://127.0.0.1:$port$path")
  printf '%-34s %8s %12s %9s %7s\n' "tsurphu $path" "$size" "$r" "$l" "$e"
  rate[tsurphu_$name]=$r p99[tsurphu_$name]=$l
  read -r r l e < <(load "http://127.0.0.1:$nginx_port$path")
  printf '%-34s %8s %12s %9s %7s\n' "nginx (static file)" "$size" "$r" "$l" "$e"
  rate[nginx_$name]=$r p99[nginx_$name]=$l
done
for name in month feed; do
  path=$([ $name = month ] && echo $month || echo $feed)
  read -r r l e < <(load "http://127.0.0.1:$port$path" -H 'Accept-Encoding: gzip, deflate, br')
  printf '%-34s %8s %12s %9s %7s\n' "tsurphu $path (gzip)" "-" "$r" "$l" "$e"
  rate[gzip_$name]=$r
done
for name in day month feed; do
  awk -v n=$name -v a="${rate[tsurphu_$name]}" -v b="${rate[nginx_$name]}" \
      -v p="${p99[tsurphu_$name]}" -v q="${p99[nginx_$name]}" \
    'BEGIN { printf "ratio %-5s %.2f of nginx (goal at least 0.8), p99 %.1fx nginx'"'"'s (goal at most 3)\n", n, a / b, (q > 0 ? p / q : 0) }'
done
for name in month feed; do
  awk -v n=$name -v a="${rate[tsurphu_$name]}" -v g="${rate[gzip_$name]}" \
    'BEGIN { printf "cost of a browser'"'"'s Accept-Encoding, %-5s %.2fx the plain reply (goal at most 1.5)\n", n, a / g }'
done
