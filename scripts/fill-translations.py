#!/usr/bin/env python3
# Writes the English texts of translations/english.py into
# translations/ladyevid_en.ts (after scripts/update-translations.sh has
# gathered the sources); says which texts still have no English.
import os
import sys
import xml.etree.ElementTree as ET

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'translations')
sys.path.insert(0, here)
from english import T  # noqa: E402

path = os.path.join(here, 'ladyevid_en.ts')
tree = ET.parse(path)
missing = []
for context in tree.getroot().findall('context'):
    name = context.find('name').text
    for message in context.findall('message'):
        source = ''.join(message.find('source').itertext())
        english = T.get((name, source), T.get((None, source)))
        translation = message.find('translation')
        if english is None:
            missing.append(f'{name}: {source}')
            continue
        translation.text = english
        translation.attrib.pop('type', None)
ET.indent(tree)
with open(path, 'wb') as out:
    out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
    tree.write(out, encoding='utf-8')
for m in missing:
    print('no English:', m)
sys.exit(1 if missing else 0)
