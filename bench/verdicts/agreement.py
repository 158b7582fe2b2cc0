#!/usr/bin/env python3
"""How far two analyses of the same strength agree: the ceiling of verdicts.py.

Reads a second reference made by make-reference.py with other settings (one
depth deeper, another hash size) and compares its verdicts with those of
reference.tsv, classified by the same rules and counted as verdicts.py counts
a review's: the second reference's mistakes as the flags. No search can be
expected to agree with reference.tsv better than an analysis as deep as it.

reference-depth21.tsv is such a second reference, one depth deeper, made with
(about 25 minutes on two cores; the club games first, then the masters' set):
    bench/verdicts/make-reference.py --depth 21 GAME.pgn ... > bench/verdicts/reference-depth21.tsv

    bench/verdicts/agreement.py [OTHER.tsv]
"""
import argparse
import collections
import sys

import verdicts


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('other', nargs='?', default=str(verdicts.HERE / 'reference-depth21.tsv'),
                    help='a file in the format of reference.tsv (default: reference-depth21.tsv)')
    args = ap.parse_args()
    ref, other = verdicts.reference(), verdicts.reference(args.other)
    c = collections.Counter()
    tally = verdicts.Tally()
    for game, rows in sorted(other.items()):
        wrong = []
        for ply, o in sorted(rows.items()):
            r = ref[game][ply]
            tally.add(o['mistake'], r)
            c['one class'] += abs(o['class'] - r['class']) <= 1 and (o['mistake'] or r['mistake'])
            c['judged'] += o['mistake'] or r['mistake']
            c['loss error'] += abs(o['loss'] - r['loss'])
            c['moves'] += 1
            if o['mistake'] != r['mistake']:
                wrong.append(f'{"+" if o["mistake"] else "-"}{ply} {o["played"]} (loss {o["loss"]} against {r["loss"]})')
        print(f'{game:44} ' + (', '.join(wrong) if wrong else 'agrees'))
    print(f'ALL half-moves {c["moves"]}  {tally.figures("all")}'
          f'  within one class {100 * c["one class"] / max(1, c["judged"]):.1f} %'
          f'  loss: mean difference {c["loss error"] / max(1, c["moves"]):.0f} cp')
    print(tally.sure_line())


if __name__ == '__main__':
    sys.exit(main())
