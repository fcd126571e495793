# SPDX-License-Identifier: MIT
"""The Tibetan lunisolar calendar, Tsurphu tradition (epoch 1852) and Phugpa.

    >>> import datetime, tsurphu
    >>> d = tsurphu.day_of(datetime.date(2026, 2, 18))
    >>> d.year_name, d.month, d.lunar_day, d.losar
    ('Fire-male-Horse', 1, 1, True)

Range: Tibetan years 1853 to 9999 (9 Feb 1853 to 22 Sep 10000; Python's
dates end with 9999-12-31). Every function takes tradition='tsurphu' or
'phugpa' and may be called from several threads. The types are in
__init__.pyi (PEP 561: this package is typed)."""
from tsurphu._tsurphu import *  # noqa: F401,F403  the extension holds everything
from tsurphu._tsurphu import __version__  # noqa: F401
