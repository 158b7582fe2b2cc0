#!/usr/bin/env python3
"""The two sites' game exports, answered from recorded games on the loopback
address, for the fetch tests: prints its port, then serves until killed.

lichess (/api/games/user/NAME, PGN oldest first with sort=dateAsc, `since`
in milliseconds, `max`):
  alice     the games of lichess-games.pgn; the first request for
            alice?max=2 stands for a later run that finds the rest
  slowpoke  429 ("too many requests") at first, then alice's games
  cutter    two games and half of the third, then the connection breaks
  moved     a redirect to alice
  other     404, as the site answers for a user that does not exist
chess.com (/pub/player/NAME/games/archives and each month's /pgn):
  bob       three months of chesscom-games.pgn, a game each; the last is
            the month in progress
"""
import datetime
import http.server
import json
import pathlib
import re
import sys
import urllib.parse

FIXTURES = pathlib.Path(sys.argv[1])
LICHESS = [g.strip() for g in re.split(r'\n\n\n(?=\[Event)', (FIXTURES / 'lichess-games.pgn').read_text()) if g.strip()]
CHESSCOM = [g.strip() for g in re.split(r'\n\n(?=\[Event)', (FIXTURES / 'chesscom-games.pgn').read_text()) if g.strip()]
asked = {}


def millis(game):
    date = re.search(r'UTCDate "([^"]*)"', game).group(1)
    time = re.search(r'UTCTime "([^"]*)"', game).group(1)
    at = datetime.datetime.strptime(date + ' ' + time, '%Y.%m.%d %H:%M:%S').replace(tzinfo=datetime.timezone.utc)
    return int(at.timestamp() * 1000)


def months():
    now = datetime.datetime.now(datetime.timezone.utc)
    first = now.replace(day=1)
    before = (first - datetime.timedelta(days=1)).replace(day=1)
    earlier = (before - datetime.timedelta(days=1)).replace(day=1)
    return [m.strftime('%Y/%m') for m in (earlier, before, now)]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def log_message(self, *args):
        pass

    def send(self, status, body=b'', kind='application/x-chess-pgn', headers=()):
        self.send_response(status)
        self.send_header('Content-Type', kind)
        self.send_header('Content-Length', str(len(body)))
        for k, v in headers:
            self.send_header(k, v)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        url = urllib.parse.urlparse(self.path)
        query = urllib.parse.parse_qs(url.query)
        asked[url.path] = asked.get(url.path, 0) + 1
        base = f'http://127.0.0.1:{self.server.server_port}'
        m = re.fullmatch(r'/api/games/user/([^/]+)', url.path)
        if m:
            user = m.group(1)
            if user == 'moved':
                return self.send(301, headers=[('Location', '/api/games/user/alice?' + url.query)])
            if user == 'slowpoke' and asked[url.path] == 1:
                return self.send(429, b'{"error":"too many requests"}', 'application/json')
            if user not in ('alice', 'slowpoke', 'cutter'):
                return self.send(404, b'{"error":"Not found"}', 'application/json')
            since = int(query.get('since', ['0'])[0])
            games = [g for g in LICHESS if millis(g) >= since]
            if 'max' in query:
                games = games[:int(query['max'][0])]
            body = ''.join(g + '\n\n\n' for g in games).encode()
            if user == 'cutter':
                two = ''.join(g + '\n\n\n' for g in LICHESS[:2]) + LICHESS[2][:len(LICHESS[2]) // 2]
                cut = two.encode()
                self.send_response(200)
                self.send_header('Content-Type', 'application/x-chess-pgn')
                self.send_header('Content-Length', str(len(cut) + 5000))
                self.end_headers()
                self.wfile.write(cut)
                self.wfile.flush()
                self.close_connection = True
                return
            return self.send(200, body)
        m = re.fullmatch(r'/pub/player/([^/]+)/games/archives', url.path)
        if m:
            if m.group(1) != 'bob':
                return self.send(404, b'{"code":0,"message":"User not found"}', 'application/json')
            archives = [f'{base}/pub/player/bob/games/{month}' for month in months()]
            return self.send(200, json.dumps({'archives': archives}).encode(), 'application/json')
        m = re.fullmatch(r'/pub/player/bob/games/(\d{4}/\d{2})/pgn', url.path)
        if m and m.group(1) in months():
            game = CHESSCOM[months().index(m.group(1))]
            return self.send(200, (game + '\n').encode())
        if url.path == '/asked':
            return self.send(200, json.dumps(asked).encode(), 'application/json')
        self.send(404, b'')


server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
print(server.server_port, flush=True)
server.serve_forever()
