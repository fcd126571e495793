#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The server under load beside nginx, on the loopback, in one run: wrk with
# 64 connections for 10 s each against /api/v1/day/2026-02-18 and
# /month/2026-02, then against nginx serving static files of the same
# bytes.  Prints requests per second, errors and the two ratios.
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

"$build/tsurphu" serve --listen 127.0.0.1:0 --quiet 2>"$work/serve.err" &
server_pid=$!
for _ in $(seq 100); do grep -q serving "$work/serve.err" && break; sleep 0.05; done
port=$(sed -n 's|.*http://127.0.0.1:\([0-9]*\)/|\1|p' "$work/serve.err")
[ -n "$port" ] || { cat "$work/serve.err" >&2; exit 1; }

day=/api/v1/day/2026-02-18
month=/month/2026-02
mkdir -p "$work/www"
curl -sf "http://127.0.0.1:$port$day" >"$work/www/day.json"
curl -sf "http://127.0.0.1:$port$month" >"$work/www/month.html"

nginx_port=$(free_port)
cat >"$work/nginx.conf" <<CONF
worker_processes auto;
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
  }
}
CONF
"$nginx_bin" -p "$work" -c "$work/nginx.conf" -g 'daemon off;' &
nginx_pid=$!
for _ in $(seq 100); do curl -sf "http://127.0.0.1:$nginx_port$day" >/dev/null && break; sleep 0.05; done
cmp <(curl -sf "http://127.0.0.1:$nginx_port$month") "$work/www/month.html"

# "requests/s errors" of one wrk run.
load() {
  local out
  out=$(wrk -t"$threads" -c"$connections" -d"${seconds}s" "$1")
  local rps errors
  rps=$(sed -n 's/^Requests\/sec: *\([0-9.]*\).*/\1/p' <<<"$out")
  errors=$(awk '/Non-2xx|Socket errors/ { for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+,?$/) s += $i } END { print s + 0 }' <<<"$out")
  echo "$rps $errors"
}

printf '%-28s %10s %12s %8s\n' target bytes requests/s errors
declare -A rate
for name in day month; do
  path=$([ $name = day ] && echo $day || echo $month)
  file=$([ $name = day ] && echo day.json || echo month.html)
  size=$(stat -c %s "$work/www/$file")
  read -r r e < <(load "http://127.0.0.1:$port$path")
  printf '%-28s %10s %12s %8s\n' "tsurphu $path" "$size" "$r" "$e"
  rate[tsurphu_$name]=$r
  read -r r e < <(load "http://127.0.0.1:$nginx_port$path")
  printf '%-28s %10s %12s %8s\n' "nginx (static file)" "$size" "$r" "$e"
  rate[nginx_$name]=$r
done
awk -v a="${rate[tsurphu_day]}" -v b="${rate[nginx_day]}" -v c="${rate[tsurphu_month]}" -v d="${rate[nginx_month]}" \
  'BEGIN { printf "ratio day %.2f (goal at least 0.5), month page %.2f (goal at least 0.25)\n", a / b, c / d }'
