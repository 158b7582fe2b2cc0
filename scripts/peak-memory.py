#!/usr/bin/env python3
"""Peak memory of the command line on inputs crafted to cost the most: a saved
review and a stored review inflating to their cap, import lines at and past
their limit, an export and the insights of a database of many games. Prints
each case's peak resident size (the limit for every one: 1 GB).

    python3 scripts/peak-memory.py [BUILD] [--games N]
"""
import json, os, struct, subprocess, sys, tempfile, zlib

build = sys.argv[1] if len(sys.argv) > 1 and not sys.argv[1].startswith('--') else 'build'
games = int(sys.argv[sys.argv.index('--games') + 1]) if '--games' in sys.argv else 2000
cli = os.path.join(build, 'src/cli/ladyevid-cli')
root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MiB = 1024 * 1024


def qcompress(data):
    """What Qt's qCompress writes: the size (big-endian), then a zlib stream."""
    return struct.pack('>I', len(data)) + zlib.compress(data, 9)


def peak(args, stdin=None):
    """The command's exit code and its peak resident size in MB."""
    with open(stdin or os.devnull, 'rb') as given:
        child = subprocess.Popen([cli] + args, stdin=given, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        _, status, usage = os.wait4(child.pid, 0)
    child.stderr.close()
    return os.waitstatus_to_exitcode(status), usage.ru_maxrss / 1024


def row(name, args, stdin=None):
    code, mb = peak(args, stdin)
    print(f'{name:58} exit {code:3}  peak {mb:8.1f} MB  {"ok" if mb < 1024 else "OVER 1 GB"}')


def make(work):
    """Writes the inputs (in a process of its own: its memory would count in the children's peaks)."""
    path = lambda name: os.path.join(work, name)
    big = json.dumps({'game': ['[Event "x"]', '', '1. e4 e5 *'], 'pad': 'x' * (63 * MiB)}).encode()
    with open(path('big.ladyevid'), 'wb') as f:
        f.write(b'LADYEVID-REVIEW 1\n' + qcompress(big))
    del big
    with open(path('bomb.ladyevid'), 'wb') as f:
        f.write(b'LADYEVID-REVIEW 1\n' + qcompress(b'{"game":["' + b'x' * (300 * MiB) + b'"]}'))
    review = subprocess.run([cli, '--no-db', '--nodes', '2000', '--jobs', '1', '--json', os.path.join(root, 'data/morphy-opera-1858.pgn')],
                            capture_output=True, check=True).stdout
    doc = json.loads(review)
    doc.pop('tree', None)
    for name, size in (('long-tag-60MiB', 60 * MiB), ('long-tag-191MB', 191 * 1000 * 1000)):
        doc['tags']['Annotator'] = 'x' * size
        with open(path(name + '.jsonl'), 'w') as f:
            f.write(json.dumps(doc) + '\n')
    doc['tags'].pop('Annotator')
    with open(path('many.jsonl'), 'w') as f:
        for g in range(games):
            doc['tags']['White'] = f'Player {g % 100}'
            doc['tags']['Black'] = f'Opponent {g}'
            f.write(json.dumps(doc) + '\n')


if '--make' in sys.argv:
    make(sys.argv[sys.argv.index('--make') + 1])
    sys.exit(0)

with tempfile.TemporaryDirectory() as work:
    path = lambda name: os.path.join(work, name)
    subprocess.run([sys.executable, __file__, build, '--games', str(games), '--make', work], check=True)
    row('saved review inflating to 63 MiB', ['--no-db', '--open-review', path('big.ladyevid')])
    row('saved review inflating to 300 MiB (refused)', ['--no-db', '--open-review', path('bomb.ladyevid')])
    for name in ('long-tag-60MiB', 'long-tag-191MB'):
        row(f'import of one line, {name}', ['--db', path('long.sqlite'), '--db-import', path(name + '.jsonl')])
    row(f'import of {games} reviews', ['--db', path('many.sqlite'), '--db-import', path('many.jsonl')])
    row(f'export of {games} reviews', ['--db', path('many.sqlite'), '--db-export', path('out.jsonl')])
    aliases = sum((['--alias', f'Player {p}'] for p in range(1, 100)), [])
    row('insights of all 100 players at once', ['--db', path('many.sqlite'), '--insights', 'Player 0'] + aliases)
