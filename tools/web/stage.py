#!/usr/bin/python3
"""Makes the browser build's files from the desktop build's assets.

  stage.py --assets DIR --out DIR --lazy DIR --font FILE --font-index N --texts DIR...
           [--jobs N] [--stamp FILE]

OUT/assets   the assets, packed into the page: sounds as OGG Vorbis (a tenth of the WAVE size),
             the pictures' rasters in a palette of 256 colours where they keep their look
OUT/font     the first-load font: the main face cut to what the app shows and the characters
             people commonly type, and fallback.index (which lazy file has which code points)
LAZY         files the page fetches only when a text needs them: the whole main font and the
             fallback faces for other scripts

A file is made again only when its source is newer, so a rebuild costs little; the stamp is
touched when anything changed (the page's link depends on it).
"""
import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys

from fontTools.ttLib import TTCollection, TTFont

# The faces for scripts the main font lacks, in the order the desktop's fontconfig prefers
# them (Noto Sans, Arabic, Hebrew, Thai, then DejaVu Sans for symbols).
FALLBACKS = [
    '/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf',
    '/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf',
    '/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf',
    '/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf',
    '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf',
]

# Vorbis quality: the music and effects are synthesised, mono 22 kHz; 4 is clean for them.
OGG_QUALITY = '4'
# The pictures' rasters in 256 colours (and alpha) where that keeps them within this quality
# (pngquant's 0-100 scale): flat vector art loses nothing one sees, the files lose about half.
PNG_QUALITY = '85-100'


def fresh(target, *sources):
    """Whether target exists and is newer than every source."""
    try:
        t = os.path.getmtime(target)
    except OSError:
        return False
    return all(os.path.getmtime(s) <= t for s in sources)


def ideograph(u):
    """Han ideographs and Hangul syllables: the bulk of the CJK face, cut to a common set."""
    return (0x3400 <= u <= 0x4DBF or 0x4E00 <= u <= 0x9FFF or 0xF900 <= u <= 0xFAFF or
            0xAC00 <= u <= 0xD7AF or u >= 0x20000)


def common_han():
    """The common Chinese characters: Big5's level 1 (Traditional) and GB2312's level 1
    (Simplified), from Python's own codec tables."""
    out = set()
    trails = list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF))
    for lead in range(0xA4, 0xC7):
        for trail in trails:
            try:
                out.update(ord(c) for c in bytes([lead, trail]).decode('big5'))
            except UnicodeDecodeError:
                pass
    for lead in range(0xB0, 0xD8):
        for trail in range(0xA1, 0xFF):
            try:
                out.update(ord(c) for c in bytes([lead, trail]).decode('gb2312'))
            except UnicodeDecodeError:
                pass
    return out


def shown_characters(folders):
    """Every character of the app's own texts: the stored sheets and text files, and the
    strings in its sources."""
    out = set()
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in files:
                if not name.endswith(('.json', '.txt', '.csv', '.cpp', '.h')):
                    continue
                with open(os.path.join(root, name), encoding='utf-8', errors='ignore') as f:
                    out.update(ord(c) for c in f.read() if ord(c) > 0x7E)
    return out


def ranges(points):
    """Sorted code points as inclusive hex ranges: 0041-005A 00C0 ..."""
    out = []
    points = sorted(points)
    i = 0
    while i < len(points):
        j = i
        while j + 1 < len(points) and points[j + 1] == points[j] + 1:
            j += 1
        out.append('%04X' % points[i] if i == j else '%04X-%04X' % (points[i], points[j]))
        i = j + 1
    return out


def face_cmap(path, index):
    if path.endswith(('.ttc', '.otc')):
        return TTCollection(path, lazy=True).fonts[index].getBestCmap()
    return TTFont(path, lazy=True).getBestCmap()


def stage_assets(src, dst, jobs):
    """Copies the assets; WAVE clips become OGG Vorbis of the same stem. True if any changed."""
    changed = False
    work = []
    wanted = set()
    for root, _, files in os.walk(src):
        rel = os.path.relpath(root, src)
        os.makedirs(os.path.join(dst, rel), exist_ok=True)
        for name in files:
            s = os.path.join(root, name)
            if name.endswith('.wav'):
                d = os.path.join(dst, rel, name[:-4] + '.ogg')
                if not fresh(d, s):
                    work.append(['oggenc', '-Q', '-q', OGG_QUALITY, '-o', d + '.part', s])
            elif name.endswith('.png') and os.sep + 'rasters' in os.sep + rel:
                d = os.path.join(dst, rel, name)
                if not fresh(d, s):
                    work.append(['pngquant', '--quality=' + PNG_QUALITY, '--speed', '3', '--strip',
                                 '--skip-if-larger', '--force', '--output', d + '.part', s])
            else:
                d = os.path.join(dst, rel, name)
                if not fresh(d, s):
                    shutil.copy2(s, d)
                    changed = True
            wanted.add(os.path.normpath(d))
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for cmd, result in zip(work, pool.map(lambda c: subprocess.run(c), work)):
            part = next(a for a in cmd if a.endswith('.part'))
            if cmd[0] == 'pngquant' and result.returncode in (98, 99):
                # Not smaller, or not within the quality: the picture as the desktop has it.
                shutil.copy2(cmd[-1], part)
            elif result.returncode != 0:
                sys.exit('stage: %s failed' % ' '.join(cmd))
            os.replace(part, part[:-len('.part')])
            changed = True
    # What the assets no longer have goes, so the page never ships a stale file.
    for root, _, files in os.walk(dst):
        for name in files:
            p = os.path.normpath(os.path.join(root, name))
            if p not in wanted:
                os.remove(p)
                changed = True
    return changed or bool(work)


def stage_fonts(font, index, texts, out, lazy):
    os.makedirs(os.path.join(out, 'font'), exist_ok=True)
    os.makedirs(os.path.join(lazy, 'fallback'), exist_ok=True)
    cmap = face_cmap(font, index)
    first = os.path.join(out, 'font', 'first.otf')
    index_file = os.path.join(out, 'font', 'fallback.index')
    sources = [font, __file__] + FALLBACKS
    if fresh(first, *sources) and fresh(index_file, *sources):
        return False
    keep = {u for u in cmap if not ideograph(u)} | common_han() | shown_characters(texts)
    keep &= set(cmap)
    listing = first + '.unicodes'
    with open(listing, 'w') as f:
        f.write('\n'.join('U+%04X' % u for u in sorted(keep)))
    subprocess.run(['pyftsubset', font, '--font-number=%d' % index, '--unicodes-file=' + listing,
                    '--layout-features=*', '--output-file=' + first + '.part'], check=True)
    os.replace(first + '.part', first)
    os.remove(listing)

    lines = ['# lazy font files and the code points each has that the first-load font lacks:',
             '# FILE FACE RANGE...']
    whole = os.path.basename(font)
    shutil.copy2(font, os.path.join(lazy, 'fallback', whole))
    lines.append(' '.join([whole, str(index)] + ranges(set(cmap) - keep)))
    for path in FALLBACKS:
        name = os.path.basename(path)
        shutil.copy2(path, os.path.join(lazy, 'fallback', name))
        lines.append(' '.join([name, '0'] + ranges(face_cmap(path, 0))))
    with open(index_file + '.part', 'w') as f:
        f.write('\n'.join(lines) + '\n')
    os.replace(index_file + '.part', index_file)
    return True


def main():
    p = argparse.ArgumentParser()
    p.add_argument('--assets', required=True)
    p.add_argument('--out', required=True)
    p.add_argument('--lazy', required=True)
    p.add_argument('--font', required=True)
    p.add_argument('--font-index', type=int, default=0)
    p.add_argument('--texts', nargs='*', default=[])
    p.add_argument('--jobs', type=int, default=os.cpu_count())
    p.add_argument('--stamp')
    a = p.parse_args()
    for path in [a.assets, a.font] + FALLBACKS:
        if not os.path.exists(path):
            sys.exit('stage: %s is missing (bash scripts/web.sh installs the packages)' % path)
    changed = stage_assets(a.assets, os.path.join(a.out, 'assets'), a.jobs)
    changed = stage_fonts(a.font, a.font_index, a.texts, a.out, a.lazy) or changed
    if a.stamp and (changed or not os.path.exists(a.stamp)):
        with open(a.stamp, 'w') as f:
            f.write('staged\n')


if __name__ == '__main__':
    main()
