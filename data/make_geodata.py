#!/usr/bin/env python3
"""Builds the text sources of Orvandi's default geographic database.

Reads three Debian packages and writes six UTF-8 CSV files into this folder:

  iso-codes          /usr/share/iso-codes/json/iso_3166-1.json   -> nazioni.csv
                     Italian names: its catalogue iso_3166-1 (it)
  libgeonames0       cities of 15000+ people, through its C API  -> allcity.csv
                     Italian names: its catalogue geonames (it)
  tzdata             /usr/share/zoneinfo (TZif files, zone.tab)  -> fusi.csv,
                                                                    estive.csv
  (catalogue of the offsets used)                                -> zoneorarie.csv
  (unified histories: none are generated; header only)           -> fusiestiveuniti.csv
  (local moments with zoneinfo's offsets, for the program's test) -> iana_sample.csv

Names are Italian where Debian's translation catalogues give them, English
(as the packages list them) elsewhere: nations through the iso-codes
catalogue, places and regions through libgeonames itself, which translates
when the process runs with an Italian message language.

Standard library only (ctypes for libgeonames). Run from anywhere:

  python3 data/make_geodata.py            # regenerate the CSVs, then check them
  python3 data/make_geodata.py --check    # check the committed CSVs, write nothing
  python3 data/make_geodata.py --sample-only  # rewrite iana_sample.csv only

The check re-reads the zone and summer-time rows exactly as the birth-data
windows do (seek "<=" on code, year and month; one change per code and month)
and compares the offset found with the one Python's zoneinfo gives from the
same tzdata, over a large sample of local moments from 1900 to 2030. It
then checks every change of each code's clock by instants, as a time step or
a found moment reads it (a row takes effect when the clock before it reaches
the row's moment): at the minute before each change, IANA's or the rows',
and at the change itself the offset must be zoneinfo's.
Every mode reads the three packages: the check and the sample rebuild the
histories from them to know each code's IANA zone and its inexpressible
changes.

Codes:
  cNaz      ISO 3166-1 numeric code of the nation (Italy 380); Kosovo, which
            geonames lists but ISO does not, gets 900 (first user-assigned code).
  cFusi/cEst one history code per (nation, IANA zone) used by its cities; the
            zone that holds most of the nation's people shares the nation's
            code, the others get 1000, 1001, ... in order of nation code and
            zone name. A city's cFusi and cEst are the same code.
  Unified codes (above 10000) are not used by any city.

Rows (offsets in whole minutes; IANA's offsets in seconds are rounded):
  Fusi      the standard offset in force from 0 h of a day. IANA's changes
            at another hour go to a midnight nearby (after the change when
            the offset grows, before it when it shrinks), in a month that has
            no other change, and summer time carries the difference until
            then, so that the total offset stays exact.
  Estive    summer time = total offset - zone of the Fusi row in force, with
            the change at the clock time shown before the change, so that a
            repeated hour keeps the earlier offset and the clock changes at
            IANA's instant (also where a row holds only for clock times that
            are skipped or repeated). Negative summer times
            (Ireland's winter, Morocco's Ramadan hour, Namibia 1994-2017,
            Prague 1946-47) are written as the lower standard time with a
            positive summer time in the seasons between.
  The windows read one change per code and month; where IANA has two in one
  month the one whose loss costs less is left out, and the case is counted.
  A history starts on 1 January 1900, or at the zone's first standard time
  when it kept local mean time after 1900: before that the program takes
  local mean time.
"""

import argparse
import bisect
import collections
import csv
import ctypes
import ctypes.util
import datetime
import gettext
import json
import locale
import os
import random
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ISO_JSON = '/usr/share/iso-codes/json/iso_3166-1.json'
LOCALE_DIR = '/usr/share/locale'
LANGUAGE = 'it'            # the language of the names, where translated
ZONEINFO = '/usr/share/zoneinfo'

FIRST_YEAR = 1900          # histories start here (earlier: local mean time)
END_YEAR = 2031            # modelled up to the end of 2030
CITY_WIDTH = 30            # a chart record keeps 30 characters of the city
NATION_WIDTH = 38          # and 38 of the nation
KOSOVO_CODE = 900
EXTRA_CODE_BASE = 1000     # codes of a nation's further zones

# Nations without a city of 15000+ people and without a zone in zone.tab:
# uninhabited islands. Their one place is the island itself, on the nautical
# zone of its longitude (Etc/GMT-N), position from the island's centre.
UNINHABITED = {
    'BV': ('Bouvet Island', -54.42, 3.36),
    'HM': ('Heard Island', -53.10, 73.52),
}

EPOCH = datetime.datetime(1970, 1, 1)


def minutes_of(dt):
    """Minutes since 1970-01-01 00:00 of a naive datetime."""
    return int((dt - EPOCH).total_seconds() // 60)


def datetime_of(minutes):
    return EPOCH + datetime.timedelta(minutes=minutes)


START_MIN = minutes_of(datetime.datetime(FIRST_YEAR, 1, 1))
END_MIN = minutes_of(datetime.datetime(END_YEAR, 1, 1))


def round_div(a, b):
    """a / b rounded to the nearest whole number, halves away from zero."""
    q, r = divmod(abs(a), b)
    if 2 * r >= b:
        q += 1
    return q if a >= 0 else -q


# ---------------------------------------------------------------- sources

class Untranslated(gettext.NullTranslations):
    """Tells a text the catalogue lacks (None) from one it translates into
    the same words (Italian "Taiwan")."""

    def gettext(self, message):
        return None


def load_nations():
    """Nations by alpha-2 code: (numeric code, name). The name is the Italian
    translation of the short name in common use, or of the ISO name when the
    catalogue has none for that (Syria: "Syrian Arab Republic", "Siria"), or
    the English short name when neither is translated."""
    with open(ISO_JSON, encoding='utf-8') as f:
        entries = json.load(f)['3166-1']
    catalogue = gettext.translation('iso_3166-1', LOCALE_DIR, languages=[LANGUAGE])
    catalogue.add_fallback(Untranslated())
    nations = {}
    for e in entries:
        english = e.get('common_name', e['name'])
        name = catalogue.gettext(english) or catalogue.gettext(e['name']) or english
        nations[e['alpha_2']] = (int(e['numeric']), cut(name, NATION_WIDTH))
    nations['XK'] = (KOSOVO_CODE, 'Kosovo')
    # The catalogue has no entry at all for the name ISO adopted in 2022.
    if nations['TR'][1] == 'Türkiye':
        nations['TR'] = (nations['TR'][0], 'Turchia')
    return nations


def cut(text, width):
    return text[:width].rstrip()


def load_geonames():
    path = ctypes.util.find_library('geonames') or 'libgeonames.so.0'
    lib = ctypes.CDLL(path)
    lib.geonames_get_n_cities.restype = ctypes.c_int
    lib.geonames_get_city.restype = ctypes.c_void_p
    lib.geonames_get_city.argtypes = [ctypes.c_int]
    lib.geonames_city_free.argtypes = [ctypes.c_void_p]
    texts = {}
    for field in ('name', 'state', 'country_code', 'timezone'):
        fn = getattr(lib, 'geonames_city_get_' + field)
        fn.restype = ctypes.c_char_p
        fn.argtypes = [ctypes.c_void_p]
        texts[field] = fn
    for field in ('latitude', 'longitude'):
        fn = getattr(lib, 'geonames_city_get_' + field)
        fn.restype = ctypes.c_double
        fn.argtypes = [ctypes.c_void_p]
    lib.geonames_city_get_population.restype = ctypes.c_uint
    lib.geonames_city_get_population.argtypes = [ctypes.c_void_p]

    # libgeonames gives a place's name and region through gettext (domain
    # geonames, keyed by the place): in Italian with an Italian message
    # language, which gettext only honours under a locale other than "C".
    # The locale's character set must be UTF-8, the texts' encoding here.
    saved_language = os.environ.get('LANGUAGE')
    saved = {cat: locale.setlocale(cat) for cat in (locale.LC_CTYPE, locale.LC_MESSAGES)}
    os.environ['LANGUAGE'] = LANGUAGE
    try:
        for cat in saved:
            set_utf8_locale(cat)
        cities = []
        for i in range(lib.geonames_get_n_cities()):
            c = lib.geonames_get_city(i)
            rec = {f: (texts[f](c) or b'').decode('utf-8') for f in texts}
            rec['lat'] = lib.geonames_city_get_latitude(c)
            rec['lon'] = lib.geonames_city_get_longitude(c)
            rec['population'] = lib.geonames_city_get_population(c)
            lib.geonames_city_free(c)
            cities.append(rec)
    finally:
        for cat, value in saved.items():
            locale.setlocale(cat, value)
        if saved_language is None:
            del os.environ['LANGUAGE']
        else:
            os.environ['LANGUAGE'] = saved_language
    return cities


def set_utf8_locale(category):
    for name in ('C.UTF-8', 'C.utf8', 'it_IT.UTF-8', 'en_US.UTF-8'):
        try:
            locale.setlocale(category, name)
            return
        except locale.Error:
            pass
    raise RuntimeError('no UTF-8 locale available (C.UTF-8 or it_IT.UTF-8)')


def parse_iso6709(text):
    """+DDMM[SS]+DDDMM[SS] of zone.tab into (lat, lon) in degrees."""
    for k in range(1, len(text)):
        if text[k] in '+-':
            lat, lon = text[:k], text[k:]
            break

    def one(s, degdigits):
        sign = -1 if s[0] == '-' else 1
        d = s[1:]
        deg = int(d[:degdigits])
        mins = int(d[degdigits:degdigits + 2])
        secs = int(d[degdigits + 2:] or 0)
        return sign * (deg + mins / 60 + secs / 3600)
    return one(lat, 2), one(lon, 3)


def load_zone_tab():
    places = collections.defaultdict(list)
    with open(os.path.join(ZONEINFO, 'zone.tab'), encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            parts = line.rstrip('\n').split('\t')
            lat, lon = parse_iso6709(parts[1])
            name = parts[2].rsplit('/', 1)[-1].replace('_', ' ')
            places[parts[0]].append({'name': name, 'state': '', 'lat': lat, 'lon': lon,
                                     'timezone': parts[2], 'population': 0})
    return places


def read_tzif(zone):
    """The transitions of a TZif file (version 2 or later, 64-bit part)."""
    with open(os.path.join(ZONEINFO, zone), 'rb') as f:
        b = f.read()
    if b[:4] != b'TZif' or b[4] < ord('2'):
        raise ValueError(zone + ': not a TZif file of version 2 or later')

    def counts(o):
        return struct.unpack('>6l', b[o + 20:o + 44])
    isut, isstd, leap, timecnt, typecnt, charcnt = counts(0)
    o = 44 + timecnt * 5 + typecnt * 6 + charcnt + leap * 8 + isstd + isut
    isut, isstd, leap, timecnt, typecnt, charcnt = counts(o)
    p = o + 44
    times = struct.unpack('>%dq' % timecnt, b[p:p + 8 * timecnt])
    p += 8 * timecnt
    idx = b[p:p + timecnt]
    p += timecnt
    types = []
    for _ in range(typecnt):
        types.append(struct.unpack('>lBB', b[p:p + 6]))
        p += 6
    chars = b[p:p + charcnt]
    p += charcnt + leap * 12 + isstd + isut
    footer = b[p:].split(b'\n')[1].decode()

    def abbr(i):
        return chars[i:chars.index(b'\0', i)].decode()
    types = [(ut, bool(dst), abbr(ai)) for ut, dst, ai in types]
    periods = [(None,) + types[0]]
    for t, i in zip(times, idx):
        periods.append((t,) + types[i])
    # The histories run to the end of 2030; the explicit transitions must cover
    # that span when the zone still has summer time (tzdata built "fat").
    if ',' in footer and times and times[-1] < (END_MIN - 60 * 24 * 366) * 60:
        raise ValueError(zone + ': the TZif file does not list transitions up to '
                         + str(END_YEAR) + ' (a "slim" build?)')
    return periods


# ---------------------------------------------------------------- zone model

class Period:
    __slots__ = ('start', 'local_old', 'local_new', 'utoff', 'isdst', 'abbr',
                 'std', 'dst', 'seconds')

    def __repr__(self):
        return 'Period(%s %s u=%s s=%s d=%s %s)' % (
            datetime_of(self.local_old) if self.local_old is not None else '-inf',
            self.abbr, self.utoff, self.std, self.dst, 'dst' if self.isdst else '')


def zone_periods(zone):
    """Periods of a zone with offsets in whole minutes, east positive, split
    into a standard part and a summer-time part."""
    raw = read_tzif(zone)
    ps = []
    for k, (t, ut, isdst, abbr) in enumerate(raw):
        p = Period()
        p.start = t
        p.utoff = round_div(ut, 60)
        p.seconds = ut % 60 != 0
        p.isdst = isdst
        p.abbr = abbr
        ps.append(p)
    for k, p in enumerate(ps):
        if k == 0:
            p.local_old = p.local_new = None
        else:
            # local clock time of the change, before and after it
            p.local_old = round_div(p.start + raw[k - 1][1], 60)
            p.local_new = round_div(p.start + raw[k][1], 60)

    # Summer time: against the nearest standard period before, or after when
    # that gives nothing positive (a zone that moves its standard offset
    # while summer time is in force).
    n = len(ps)
    for k, p in enumerate(ps):
        if not p.isdst:
            p.std, p.dst = p.utoff, 0
            continue
        before = next((ps[j].utoff for j in range(k - 1, -1, -1) if not ps[j].isdst), None)
        after = next((ps[j].utoff for j in range(k + 1, n) if not ps[j].isdst), None)
        d = None
        for ref in (before, after):
            if ref is not None and p.utoff - ref > 0:
                d = p.utoff - ref
                break
        if d is None:
            d = p.utoff - (before if before is not None else after if after is not None
                           else p.utoff - 60)
        p.std, p.dst = p.utoff - d, d

    # Negative summer time (Ireland's winter "GMT", Morocco's Ramadan hour,
    # Namibia's winter time, Prague 1946-47): written the usual way, with the
    # lower offset as standard time and a positive summer time in the
    # standard periods between, as long as those are seasonal (under a year).
    neg = [p.dst < 0 for p in ps]
    for k, p in enumerate(ps):
        if neg[k]:
            p.std, p.dst = p.utoff, 0
    for k, p in enumerate(ps):
        if neg[k] or p.isdst:
            continue
        prev_neg = k > 0 and neg[k - 1] and ps[k - 1].utoff < p.utoff
        next_neg = k + 1 < n and neg[k + 1] and ps[k + 1].utoff < p.utoff
        if not (prev_neg or next_neg):
            continue
        seasonal = (k + 1 < n and p.start is not None
                    and ps[k + 1].start - p.start < 300 * 86400)
        if prev_neg and next_neg or seasonal:
            base = ps[k - 1].utoff if prev_neg else ps[k + 1].utoff
            p.std, p.dst = base, p.utoff - base
    return ps


def month_key(minutes):
    d = datetime_of(minutes)
    return d.year, d.month


def floor_day(minutes):
    return minutes - minutes % 1440


class History:
    """Zone (Fusi) and summer-time (Estive) rows of one zone."""

    def __init__(self, zone):
        self.zone = zone
        self.ps = zone_periods(zone)
        self.inexpressible = []      # (kind, local minute, note)
        self.carried = 0             # zone changes moved to a midnight nearby,
                                     # summer time carrying the difference
        self._build()

    # index of the period in force at a local clock minute: the old clock
    # decides, so that a repeated hour keeps the earlier offset
    def period_at(self, minute):
        return bisect.bisect_right(self.olds, minute) - 1

    def _build(self):
        ps = self.ps
        self.olds = [float('-inf')] + [p.local_old for p in ps[1:]]

        # Start: 1900, or the first change away from local mean time.
        k0 = self.period_at(START_MIN)
        start = START_MIN
        self.first = k0
        if ps[k0].abbr == 'LMT':
            k = k0 + 1
            while k < len(ps) and ps[k].abbr == 'LMT':
                k += 1
            if k >= len(ps) or ps[k].local_old >= END_MIN:
                raise ValueError(self.zone + ': local mean time for the whole span')
            p = ps[k]
            self.first = k
            if p.local_old % 1440 == 0:
                start = p.local_old
            elif p.local_new % 1440 == 0:
                start = p.local_new
            else:
                before = floor_day(p.local_old)
                after = floor_day(p.local_new) + 1440
                start = before if p.local_old - before < after - p.local_new else after
                self.inexpressible.append(('zone', p.local_old,
                                           'end of local mean time moved to midnight'))
        self.start = start
        self.has_seconds = any(
            p.seconds and p.abbr != 'LMT'
            and (p.start is None or p.local_old < END_MIN)
            and (j + 1 >= len(ps) or ps[j + 1].local_old > start)
            for j, p in enumerate(ps))

        # Changes of standard time inside the span and where they may go.
        first = max(self.period_at(start), self.first)
        changes = []
        for k in range(first + 1, len(ps)):
            p = ps[k]
            if p.local_old >= END_MIN:
                break
            if p.std != ps[k - 1].std:
                changes.append(k)

        fusi = [(start, ps[first].std)]
        chosen = []
        for n, k in enumerate(changes):
            lo = chosen[-1] if chosen else start
            hi = ps[changes[n + 1]].local_old if n + 1 < len(changes) else END_MIN
            best = None
            for rank, (m, exact) in enumerate(self._candidates(k, lo, hi)):
                trial = fusi + [(m, ps[k].std)] + [
                    (self._nearest(j), ps[j].std) for j in changes[n + 1:]]
                conflicts = self._conflicts(trial)
                score = (conflicts, not exact, rank)
                if best is None or score < best[0]:
                    best = (score, m, exact)
                if conflicts == 0:
                    break
            _, m, exact = best
            q = ps[k]
            if exact and m not in (q.local_old, q.local_new):
                self.carried += 1
            if not exact:
                self.inexpressible.append(('zone', ps[k].local_old,
                                           'change of standard time moved to midnight'))
            fusi.append((m, ps[k].std))
            chosen.append(m)
        self.fusi = self._settle(self._merge_fusi(fusi), 'fusi')
        self.estive = self._settle(self._estive(self.fusi), 'estive')

    def _nearest(self, k):
        p = self.ps[k]
        for m in (p.local_old, p.local_new):
            if m % 1440 == 0:
                return m
        before = floor_day(p.local_old)
        after = floor_day(p.local_new) + 1440
        return before if p.local_old - before <= after - p.local_new else after

    def _candidates(self, k, lo, hi):
        """Midnights for a change of standard time, best first, with a flag
        telling whether the total offset stays exact."""
        p, q = self.ps[k - 1], self.ps[k]
        out = []
        for m in (q.local_old, q.local_new):
            if m % 1440 == 0 and lo < m < hi:
                out.append((m, True))
        # Otherwise summer time carries the difference until the midnight
        # (after the change when standard time goes up, before it when it
        # goes down, so that summer time never turns negative).
        days = []
        if q.std > p.std:
            m = floor_day(q.local_new) + 1440
            days.append(m)
            d = datetime_of(m)
            for i in range(1, 4):
                y, mo = d.year + (d.month - 1 + i) // 12, (d.month - 1 + i) % 12 + 1
                days.append(minutes_of(datetime.datetime(y, mo, 1)))
        else:
            m = floor_day(q.local_old)
            days.append(m)
            d = datetime_of(m)
            for i in range(1, 4):
                y, mo = d.year + (d.month - 1 - i) // 12, (d.month - 1 - i) % 12 + 1
                last = datetime.datetime(y, mo, 1) + datetime.timedelta(days=31)
                last = last.replace(day=1) - datetime.timedelta(days=1)
                days.append(minutes_of(last))
        for m in days:
            if lo < m < hi and (m, True) not in out:
                out.append((m, True))
        near = self._nearest(k)
        if lo < near < hi:
            out.append((near, False))
        return out

    @staticmethod
    def _merge_fusi(fusi):
        out = []
        for m, v in sorted(fusi):
            if out and out[-1][1] == v:
                continue
            if out and out[-1][0] == m:
                out[-1] = (m, v)
                continue
            out.append((m, v))
        return out

    def _estive(self, fusi):
        """Summer-time rows: total offset minus the zone in force."""
        ps = self.ps
        fm = [m for m, _ in fusi]

        def zone_at(t):
            return fusi[bisect.bisect_right(fm, t) - 1][1]
        points = {self.start}
        for p in ps[1:]:
            if self.start < p.local_old < END_MIN:
                points.add(p.local_old)
        points.update(m for m in fm)
        events = []
        for t in sorted(points):
            v = ps[max(self.period_at(t), self.first)].utoff - zone_at(t)
            events.append((t, v))
        # drop rows that change nothing. A row that holds only for clock
        # times skipped or repeated by a change of the clocks stays: the
        # clock before it reaches its moment at the instant of the change,
        # which a step of time or a found moment relies on.
        out = []
        for t, v in events:
            if not out or out[-1][1] != v:
                out.append((t, v))
        return out

    def _conflicts(self, fusi):
        fusi = self._merge_fusi(fusi)
        est = self._estive(fusi)
        c = collections.Counter(month_key(m) for m, _ in fusi)
        e = collections.Counter(month_key(m) for m, _ in est)
        return sum(v - 1 for v in c.values()) + sum(v - 1 for v in e.values())

    def _settle(self, rows, name):
        """One change per code and month: where two fall in one month, keep
        the one whose loss costs least and count the case."""
        rows = list(rows)
        while True:
            keys = [month_key(m) for m, _ in rows]
            dup = next((i for i in range(1, len(rows)) if keys[i] == keys[i - 1]), None)
            if dup is None:
                return rows
            # dropping the first loses its value on [a, b); dropping the
            # second keeps the first's value on [b, next)
            a, b = rows[dup - 1], rows[dup]
            nxt = rows[dup + 1][0] if dup + 1 < len(rows) else END_MIN
            drop = dup - 1 if b[0] - a[0] <= nxt - b[0] else dup
            self.inexpressible.append((name, rows[drop][0], 'two changes in one month'))
            del rows[drop]
            merged = []
            for r in rows:
                if not merged or merged[-1][1] != r[1]:
                    merged.append(r)
            rows = merged


# ---------------------------------------------------------------- rows

def fusi_texts(std):
    """fH_h and fH_m of a zone given east positive in minutes."""
    west = -std
    h, m = divmod(abs(west), 60)
    if west < 0:
        return ('-%02d' % h if h else '-'), '%02d' % m
    return '%02d' % h, '%02d' % m


def fusi_value(fh_h, fh_m):
    """The zone of a row, hours West positive, as the windows read it."""
    t = fh_h.strip()
    east = t.startswith('-')
    digits = t.lstrip('-')
    hours = float(digits) if digits else 0.0
    mins = float(fh_m) if fh_m.strip() else 0.0
    mag = abs(hours) + abs(mins) / 60
    return -mag if east else mag


# ---------------------------------------------------------------- assembly

def assemble():
    nations = load_nations()
    geo = load_geonames()
    tab = load_zone_tab()

    by_nation = collections.defaultdict(list)
    for c in geo:
        by_nation[c['country_code']].append(c)
    for a2 in nations:
        if a2 not in by_nation:
            if a2 in tab:
                by_nation[a2].extend(tab[a2])
            elif a2 in UNINHABITED:
                name, lat, lon = UNINHABITED[a2]
                hours = round(lon / 15)
                zone = 'Etc/GMT' if hours == 0 else 'Etc/GMT%+d' % -hours
                by_nation[a2].append({'name': name, 'state': '', 'lat': lat, 'lon': lon,
                                      'timezone': zone, 'population': 0})
            else:
                raise ValueError('no place for nation ' + a2)
    unknown = set(by_nation) - set(nations)
    if unknown:
        raise ValueError('cities of unknown nations: ' + ', '.join(sorted(unknown)))

    # codes
    codes = {}
    extra = []
    for a2 in sorted(by_nation, key=lambda a: nations[a][0]):
        cnaz = nations[a2][0]
        weight = collections.defaultdict(lambda: [0, 0])
        for c in by_nation[a2]:
            w = weight[c['timezone']]
            w[0] += c['population']
            w[1] += 1
        main = max(sorted(weight), key=lambda z: tuple(weight[z]))
        codes[(a2, main)] = cnaz
        for z in sorted(weight):
            if z != main:
                extra.append((cnaz, z, a2))
    for i, (_, z, a2) in enumerate(sorted(extra)):
        codes[(a2, z)] = EXTRA_CODE_BASE + i
    assert max(codes.values()) <= 10000

    # cities, with names unique within the nation (as the database compares
    # them: letter case aside)
    city_rows = []
    dropped = 0
    for a2, cs in by_nation.items():
        cnaz = nations[a2][0]
        groups = collections.defaultdict(list)
        for c in cs:
            groups[cut(c['name'], CITY_WIDTH).casefold()].append(c)
        named = []
        for group in groups.values():
            if len(group) == 1:
                named.append((cut(group[0]['name'], CITY_WIDTH), group[0]))
                continue
            for c in group:
                state = c['state'] or '?'
                room = CITY_WIDTH - len(c['name']) - 3
                label = c['name'] + ' (' + state[:max(room, 1)].rstrip() + ')'
                named.append((cut(label, CITY_WIDTH), c))
        final = collections.defaultdict(list)
        for name, c in named:
            final[name.casefold()].append((name, c))
        for group in final.values():
            # the same name and region twice: keep the larger place
            group.sort(key=lambda nc: (-nc[1]['population'], nc[1]['lat'], nc[1]['lon']))
            name, c = group[0]
            dropped += len(group) - 1
            city_rows.append({
                'cCity': cnaz, 'City': name,
                'Lon': round(-c['lon'] / 15, 7), 'Lat': round(c['lat'], 5),
                'code': codes[(a2, c['timezone'])], 'zone': c['timezone'],
                'population': c['population'],
            })
    city_rows.sort(key=lambda r: (r['cCity'], r['City']))

    # histories
    histories = {}
    zone_cache = {}
    for (a2, zone), code in sorted(codes.items(), key=lambda kv: kv[1]):
        if zone not in zone_cache:
            zone_cache[zone] = History(zone)
        histories[code] = zone_cache[zone]

    nation_rows = sorted((cnaz, name) for a2, (cnaz, name) in nations.items()
                         if a2 in by_nation)
    return nation_rows, city_rows, histories, (len(geo), dropped)


def history_rows(histories):
    fusi, estive = [], []
    for code in sorted(histories):
        h = histories[code]
        for m, std in h.fusi:
            d = datetime_of(m)
            fh_h, fh_m = fusi_texts(std)
            fusi.append((code, d.year, d.month, d.day, fh_h, fh_m))
        for m, v in h.estive:
            d = datetime_of(m)
            if v < 0:
                raise ValueError('negative summer time in ' + h.zone)
            estive.append((code, d.year, d.month, d.day, d.hour, d.minute, v // 60, v % 60))
    return fusi, estive


def zone_catalogue(histories):
    """ZoneOrarie: one zone for each standard and summer offset in use."""
    seen = {}
    for h in histories.values():
        for j, p in enumerate(h.ps):
            end = h.ps[j + 1].local_old if j + 1 < len(h.ps) else END_MIN
            if p.abbr == 'LMT' or end <= h.start:
                continue
            if p.start is not None and p.local_old >= END_MIN:
                continue
            kind = 'Daylight' if p.dst > 0 else 'Standard'
            key = (p.utoff, kind)
            abbr = p.abbr if p.abbr[0].isalpha() else ''
            seen.setdefault(key, collections.Counter())[abbr] += 1
    rows = []
    number = 0
    for (utoff, kind), abbrs in sorted(seen.items(), key=lambda kv: (kv[0][0], kv[0][1])):
        number += 1
        while number in (138, 139, 140):   # numbers of the derived zones
            number += 1
        code = ''
        named = [a for a, _ in abbrs.most_common() if a]
        if named:
            code = named[0]
        h, m = divmod(abs(utoff), 60)
        sign = '+' if utoff >= 0 else '-'
        text = 'UTC%s%02d:%02d %s Time' % (sign, h, m, kind)
        rows.append((number, code or 'UTC%s%02d%02d' % (sign, h, m), text,
                     '%02d:%02d:00' % (h, m), sign))
    return rows


def write_csv(name, header, rows):
    path = os.path.join(HERE, name)
    with open(path, 'w', encoding='utf-8', newline='') as f:
        w = csv.writer(f, lineterminator='\n')
        w.writerow(header)
        w.writerows(rows)


def generate():
    nation_rows, city_rows, histories, dropped = assemble()
    fusi, estive = history_rows(histories)
    zones = zone_catalogue(histories)
    write_csv('nazioni.csv', ['cNaz', 'Nazione', 'Spec'],
              [(c, n, ' ') for c, n in nation_rows])
    write_csv('allcity.csv', ['cCity', 'City', 'Lon', 'Lat', 'cFusi', 'cEst'],
              [(r['cCity'], r['City'], repr(r['Lon']), repr(r['Lat']), r['code'], r['code'])
               for r in city_rows])
    write_csv('fusi.csv', ['cFusi', 'Anno', 'Mese', 'Day', 'fH_h', 'fH_m'], fusi)
    write_csv('estive.csv', ['cEst', 'Anno', 'Mese', 'Day', 'h', 'min', 'HE_h', 'HE_m'], estive)
    write_csv('zoneorarie.csv', ['ZZonenNummer', 'ZZonenCode', 'ZZonenText', 'ZUnterschied',
                                 'plusmin'], zones)
    write_csv('fusiestiveuniti.csv', ['TTN', 'TTV', 'ZZo', 'wdata'], [])

    # report
    zone_names = {h.zone for h in histories.values()}
    per_code = collections.Counter()
    per_zone = collections.Counter()
    zones_done = set()
    for code, h in histories.items():
        for kind, _, note in h.inexpressible:
            per_code[(kind, note)] += 1
            if h.zone not in zones_done:
                per_zone[(kind, note)] += 1
        zones_done.add(h.zone)
    print('nations            %d' % len(nation_rows))
    print('cities             %d (geonames %d; places of the same name and region as a'
          ' larger one left out: %d)' % ((len(city_rows),) + dropped))
    print('IANA zones         %d' % len(zone_names))
    print('history codes      %d (nation codes %d, further zones %d)' % (
        len(histories), sum(1 for c in histories if c < EXTRA_CODE_BASE),
        sum(1 for c in histories if c >= EXTRA_CODE_BASE)))
    print('Fusi rows          %d' % len(fusi))
    print('Estive rows        %d' % len(estive))
    print('ZoneOrarie rows    %d' % len(zones))
    print('changes the rows cannot express exactly (IANA zones / history codes):')
    for key in sorted(per_code):
        print('  %-7s %-45s %3d / %3d' % (key[0], key[1], per_zone[key], per_code[key]))
    print('  total %52d / %3d' % (sum(per_zone.values()), sum(per_code.values())))
    zones_once = {h.zone: h for h in histories.values()}.values()
    print('zone changes away from midnight, moved to a midnight nearby with summer time')
    print('  carrying the difference (offset exact, split shifted): %d (per zone) / %d (per code)' % (
        sum(h.carried for h in zones_once), sum(h.carried for h in histories.values())))
    print('zones with offsets in seconds, rounded to the minute: %d zones / %d codes' % (
        sum(1 for h in zones_once if h.has_seconds),
        sum(1 for h in histories.values() if h.has_seconds)))
    return histories


# ---------------------------------------------------------------- check

def read_csv(name):
    with open(os.path.join(HERE, name), encoding='utf-8', newline='') as f:
        r = csv.reader(f)
        header = next(r)
        return [dict(zip(header, row)) for row in r]


class Tables:
    """The zone and summer-time tables in index order, read back from CSV,
    resolved the way the birth-data windows resolve them."""

    def __init__(self):
        # rows of one key keep the order in which the CSV lists them
        self.fusi = [(int(r['cFusi']), int(r['Anno']), int(r['Mese']), int(r['Day']),
                      fusi_value(r['fH_h'], r['fH_m'])) for r in read_csv('fusi.csv')]
        self.fusi.sort(key=lambda r: r[:3])
        self.fkeys = [r[:3] for r in self.fusi]
        self.est = [(int(r['cEst']), int(r['Anno']), int(r['Mese']), int(r['Day']),
                     int(r['h']), int(r['min']), int(r['HE_h']) + int(r['HE_m']) / 60)
                    for r in read_csv('estive.csv')]
        self.est.sort(key=lambda r: r[:3])
        self.ekeys = [r[:3] for r in self.est]

    # moments compared as whole minutes (the windows compare Julian days with
    # a margin of 0.00001 day, less than a minute)
    @staticmethod
    def moment(y, mo, d, h=0, mi=0):
        return minutes_of(datetime.datetime(y, mo, d)) + h * 60 + mi

    def fuso(self, code, y, mo, d, h, mi):
        """Zone in hours West positive, or None for local mean time."""
        birth = self.moment(y, mo, d, h, mi)
        pos = bisect.bisect_right(self.fkeys, (code, y, mo)) - 1
        if pos < 0:
            pos = 0
        if not self.fusi:
            return None
        r = self.fusi[pos]
        if r[0] != code:
            return None
        if r[1] < y:
            return r[4]
        if r[1] > y:
            return None
        if r[2] < mo:
            return r[4]
        if r[2] > mo:
            return None
        if self.moment(r[1], r[2], r[3]) > birth:
            pos -= 1
            if pos < 0 or self.fusi[pos][0] != code:
                return None
            return self.fusi[pos][4]
        return r[4]

    def estiva(self, code, y, mo, d, h, mi):
        birth = self.moment(y, mo, d, h, mi)
        if not self.est:
            return 0.0
        key = (code, y, mo)
        pos = bisect.bisect_left(self.ekeys, key)
        if pos >= len(self.est) or self.ekeys[pos] != key:
            pos = bisect.bisect_right(self.ekeys, key) - 1
            if pos < 0:
                pos = 0
            else:
                nxt = pos + 1
                if nxt < len(self.est) and self.est[nxt][1] == y:
                    pos = nxt
        r = self.est[pos]
        if r[0] != code:
            return 0.0
        if r[1] != y:
            return r[6] if r[1] < y else 0.0
        if self.moment(r[1], r[2], r[3], r[4], r[5]) > birth:
            pos -= 1
            if pos < 0 or self.est[pos][0] != code:
                return 0.0
            return self.est[pos][6]
        return r[6]


    def starts(self, code):
        """Local minutes at which the zone and summer-time rows of a code
        start, in order."""
        out = set()
        lo, hi = bisect.bisect_left(self.fkeys, (code,)), bisect.bisect_left(self.fkeys, (code + 1,))
        out.update(self.moment(*r[1:4]) for r in self.fusi[lo:hi])
        lo, hi = bisect.bisect_left(self.ekeys, (code,)), bisect.bisect_left(self.ekeys, (code + 1,))
        out.update(self.moment(*r[1:6]) for r in self.est[lo:hi])
        return sorted(out)

    def offset(self, code, minute):
        """Total offset east in minutes at a local minute; None for local
        mean time."""
        d = datetime_of(minute)
        fuso = self.fuso(code, d.year, d.month, d.day, d.hour, d.minute)
        if fuso is None:
            return None
        est = self.estiva(code, d.year, d.month, d.day, d.hour, d.minute)
        return round((est - fuso) * 60)

    def clock(self, code):
        """The clock of a code as the program keeps it through instants: the
        offset at the start and each change as (instant in UTC minutes,
        offset after it). A row changes the clock when the clock before it
        reaches the row's local moment; from then on the clock is the one the
        rows give at that moment. Changes away from local mean time, whose
        instant depends on the city, are kept with the instant None."""
        first = self.offset(code, START_MIN)
        now, out = first, []
        for m in self.starts(code):
            if not START_MIN < m < END_MIN:
                continue
            after = self.offset(code, m)
            if after == now:
                continue
            out.append((None if now is None else m - now, after))
            now = after
        return first, out


def cities_by_zone_code():
    """The cities of allcity.csv grouped by their zone history code."""
    by_code = collections.defaultdict(list)
    for c in read_csv('allcity.csv'):
        by_code[int(c['cFusi'])].append(c)
    return by_code


def check(histories=None, samples_per_code=400, seed=1975):
    import zoneinfo
    tables = Tables()
    by_code = cities_by_zone_code()
    if histories is None:
        _, _, histories, _ = assemble()
    rng = random.Random(seed)
    utc = datetime.timezone.utc
    stats = collections.Counter()
    examples = []
    explained = collections.Counter()

    for code in sorted(by_code):
        h = histories[code]
        zi = zoneinfo.ZoneInfo(h.zone)
        group = by_code[code]
        # moments: spread over the span, plus around every change of the
        # zone and every row written
        moments = [rng.randrange(START_MIN, END_MIN) for _ in range(samples_per_code)]
        for p in h.ps[1:]:
            if START_MIN - 1440 < p.local_old < END_MIN:
                for dt in (-1440, -360, -61, -1, 0, 1, 59, 61, 360, 1440):
                    moments.append(p.local_old + dt)
                    moments.append(p.local_new + dt)
        for m, _ in h.fusi + h.estive:
            for dt in (-1, 0, 1, 719):
                moments.append(m + dt)
        bad_spans = [(m - 2 * 1440, m + 62 * 1440) for _, m, _ in h.inexpressible]
        for m in moments:
            if not START_MIN <= m < END_MIN:
                continue
            city = group[rng.randrange(len(group))]
            lon_hours = float(city['Lon'])
            local = datetime_of(m)
            stats['total'] += 1
            aware = local.replace(tzinfo=zi)
            back = aware.astimezone(utc).astimezone(zi).replace(tzinfo=None)
            if back != local:
                stats['skipped: clock time that does not exist'] += 1
                continue
            off0 = aware.utcoffset().total_seconds()
            off1 = aware.replace(fold=1).utcoffset().total_seconds()
            fuso = tables.fuso(code, local.year, local.month, local.day, local.hour, local.minute)
            est = tables.estiva(code, local.year, local.month, local.day, local.hour, local.minute)
            iana_lmt = aware.tzname() == 'LMT'
            if fuso is None:
                model = None            # local mean time of the city
            else:
                model = (-fuso + est) * 3600
            if iana_lmt:
                stats['compared'] += 1
                if model is None:
                    stats['equal: local mean time (city LMT; IANA: LMT of its main city)'] += 1
                    continue
            else:
                stats['compared'] += 1
            if model is not None and (abs(model - off0) < 0.5 or abs(model - off1) < 0.5):
                stats['equal'] += 1
                if off0 != off1:
                    stats['  of which at a repeated clock time'] += 1
                ref = aware if abs(model - off0) < 0.5 else aware.replace(fold=1)
                if abs(est * 3600 - ref.dst().total_seconds()) < 0.5:
                    stats['  of which split into zone and summer time as zoneinfo does'] += 1
            elif model is not None and (abs(model - off0) <= 30 or abs(model - off1) <= 30):
                stats['equal within the minute (zone of whole seconds)'] += 1
            elif model is not None and h.has_seconds and abs(model - (
                    aware.astimezone(utc) + datetime.timedelta(seconds=59)).astimezone(zi)
                    .utcoffset().total_seconds()) < 0.5:
                # the change falls within this minute, at a clock time of
                # whole seconds: its row starts at the rounded minute
                stats['equal within the minute (zone of whole seconds)'] += 1
            else:
                if any(a <= m < b for a, b in bad_spans):
                    stats['different: near a counted inexpressible change'] += 1
                    explained[h.zone] += 1
                else:
                    stats['different: UNEXPLAINED'] += 1
                    if len(examples) < 25:
                        examples.append((code, h.zone, str(local), model, off0, off1, fuso, est))
    print('check against zoneinfo (%s):' % os.path.join(ZONEINFO, ''))
    order = ['total', 'skipped: clock time that does not exist', 'compared', 'equal',
             '  of which at a repeated clock time',
             '  of which split into zone and summer time as zoneinfo does',
             'equal within the minute (zone of whole seconds)',
             'equal: local mean time (city LMT; IANA: LMT of its main city)',
             'different: near a counted inexpressible change', 'different: UNEXPLAINED']
    for k in order:
        print('  %-64s %d' % (k, stats[k]))
    if explained:
        print('  differences by zone:', ', '.join('%s %d' % kv for kv in explained.most_common(12)))
    for e in examples:
        print('  example', e)
    return stats


def check_clock(histories=None):
    """Checks every change of each code's clock: the program keeps an
    instant and reads the clock of its place at it, a change of the rows
    happening when the clock before it reaches the row's local moment. At
    the minute before each change, IANA's or the rows', and at the change
    itself the offset must be zoneinfo's (for zones whose offsets have
    seconds, at the minute after it)."""
    import zoneinfo
    tables = Tables()
    by_code = cities_by_zone_code()
    if histories is None:
        _, _, histories, _ = assemble()
    utc = datetime.timezone.utc
    stats = collections.Counter()
    examples = []
    for code in sorted(by_code):
        h = histories[code]
        zi = zoneinfo.ZoneInfo(h.zone)
        first, changes = tables.clock(code)
        instants = [u for u, _ in changes]
        # A change away from local mean time has no instant: it holds from
        # the start.
        keys = [u if u is not None else -10 ** 12 for u in instants]

        def model(t):
            k = bisect.bisect_right(keys, t) - 1
            return first if k < 0 else changes[k][1]

        def iana(t):
            a = (EPOCH + datetime.timedelta(minutes=t)).replace(tzinfo=utc).astimezone(zi)
            return None if a.tzname() == 'LMT' else a.utcoffset().total_seconds() / 60

        after = 1 if h.has_seconds else 0
        moments = {p.start // 60 for p in h.ps[1:] if p.start is not None}
        moments.update(u for u in instants if u is not None)
        bad_spans = [(m - 2 * 1440, m + 62 * 1440) for _, m, _ in h.inexpressible]
        for t in sorted(moments):
            if not START_MIN + 1440 < t < END_MIN - 1440:
                continue
            stats['changes'] += 1
            wrong = None
            for u in (t - 1, t + after):
                z, m = iana(u), model(u)
                if z is None or m is None:
                    continue
                if abs(z - m) > (1 if h.has_seconds else 0):
                    wrong = (str(datetime_of(u)) + ' UTC', m, z)
            if wrong is None:
                stats['same clock'] += 1
            elif any(a <= t < b for a, b in bad_spans):
                stats['other clock: near a counted inexpressible change'] += 1
            else:
                stats['other clock: UNEXPLAINED'] += 1
                if len(examples) < 40:
                    examples.append((code, h.zone) + wrong)
    print('check of every change of the clock, by instants:')
    for k in ('changes', 'same clock', 'other clock: near a counted inexpressible change',
              'other clock: UNEXPLAINED'):
        print('  %-64s %d' % (k, stats[k]))
    for e in examples:
        print('  example', e)
    return stats


def write_sample(histories=None, per_code=10, seed=2030):
    """Writes iana_sample.csv: local moments at cities, with the offset that
    zoneinfo gives, for the program's own test of its zone resolution on the
    built database. Clock times that do not exist are left out; moments near
    a counted inexpressible change and zones with offsets in seconds are
    marked."""
    import zoneinfo
    by_code = cities_by_zone_code()
    if histories is None:
        _, _, histories, _ = assemble()
    rng = random.Random(seed)
    utc = datetime.timezone.utc
    rows = []
    for code in sorted(by_code):
        h = histories[code]
        zi = zoneinfo.ZoneInfo(h.zone)
        moments = [rng.randrange(START_MIN, END_MIN) for _ in range(per_code)]
        changes = [p.local_new for p in h.ps[1:] if START_MIN < p.local_new < END_MIN - 1440]
        for p in rng.sample(changes, min(3, len(changes))):
            moments += [p - 1, p, p + 59]
        bad_spans = [(m - 2 * 1440, m + 62 * 1440) for _, m, _ in h.inexpressible]
        for m in moments:
            if not START_MIN <= m < END_MIN:
                continue
            local = datetime_of(m)
            aware = local.replace(tzinfo=zi)
            if aware.astimezone(utc).astimezone(zi).replace(tzinfo=None) != local:
                continue
            city = by_code[code][rng.randrange(len(by_code[code]))]
            west0 = -aware.utcoffset().total_seconds() / 3600
            west1 = -aware.replace(fold=1).utcoffset().total_seconds() / 3600
            rows.append((city['cCity'], city['City'], local.year, local.month, local.day,
                         local.hour, local.minute, repr(west0), repr(west1),
                         int(aware.tzname() == 'LMT'),
                         int(any(a <= m < b for a, b in bad_spans)), int(h.has_seconds)))
    write_csv('iana_sample.csv', ['cCity', 'City', 'Anno', 'Mese', 'Giorno', 'Ora', 'Minuti',
                                  'OvestIANA', 'OvestIANA2', 'LMT', 'Inesprimibile', 'Secondi'],
              rows)
    print('iana_sample.csv    %d moments' % len(rows))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--check', action='store_true', help='check the committed CSVs, write nothing')
    ap.add_argument('--sample-only', action='store_true',
                    help='rewrite iana_sample.csv only')
    ap.add_argument('--samples', type=int, default=400,
                    help='random moments per history code in the check')
    args = ap.parse_args()
    histories = None
    if args.sample_only:
        write_sample()
        return 0
    if not args.check:
        histories = generate()
        write_sample(histories)
    else:
        _, _, histories, _ = assemble()  # once, for both checks
    stats = check(histories, args.samples)
    clock = check_clock(histories)
    return 1 if stats['different: UNEXPLAINED'] or clock['other clock: UNEXPLAINED'] else 0


if __name__ == '__main__':
    sys.exit(main())
