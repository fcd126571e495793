# SPDX-License-Identifier: MIT
"""`pip install --no-build-isolation .` of a copy of the source tree into a
fresh venv, offline; then the installed package as its users meet it: the
import from the venv (not from the build, nor from a system copy), its
version from the dist-info, and its types through mypy --strict, which
must pass a typed script and refuse one with a misspelt attribute.

pyright, from the npm registry into TSURPHU_NPM_CACHE (once; it needs no
network after), checks the same two scripts when npm is there.

Environment: TSURPHU_SOURCE (the source tree), TSURPHU_VERSION,
TSURPHU_NPM_CACHE."""
import os
import pathlib
import shutil
import subprocess
import sys

import pytest

SOURCE = pathlib.Path(os.environ["TSURPHU_SOURCE"])
VERSION = os.environ["TSURPHU_VERSION"]

TYPED = '''import datetime
import tsurphu

day: tsurphu.Day = tsurphu.day_of(datetime.date(2027, 2, 20), tradition="phugpa")
lunar_day: int = day.lunar_day
festival: str | None = day.festival
date = tsurphu.TibetanDate(2027, 1, 15, month_kind="normal")
western: datetime.date = date.western()
months: list[tsurphu.Month] = tsurphu.months_of(2027)
first: list[tsurphu.Day] = months[0].days()
print(lunar_day, festival, western, len(months[0]), sorted(first)[0] < day)
'''


def run(*args, **kw):
    return subprocess.run(list(map(str, args)), capture_output=True, text=True, **kw)


@pytest.fixture(scope="module")
def venv(tmp_path_factory):
    work = tmp_path_factory.mktemp("pip")
    source = work / "src"
    shutil.copytree(SOURCE, source, ignore=shutil.ignore_patterns(".git", "build", "*.egg-info"))
    # --system-site-packages: the venv sees Debian's setuptools, wheel and
    # numpy (the build needs no network); its own site-packages come first.
    made = run("/usr/bin/python3", "-m", "venv", "--system-site-packages", work / "venv")
    assert made.returncode == 0, made.stderr
    env = {k: v for k, v in os.environ.items() if k != "PYTHONPATH"}
    env["TSURPHU_JOBS"] = "2"
    pip = run(work / "venv/bin/pip", "install", "--no-build-isolation", "--no-index", source,
              env=env, cwd=work)
    assert pip.returncode == 0, pip.stdout[-3000:] + pip.stderr[-3000:]
    return work


def test_the_installed_package(venv):
    env = {k: v for k, v in os.environ.items() if k != "PYTHONPATH"}
    got = run(venv / "venv/bin/python", "-c", "import importlib.metadata, tsurphu, datetime; "
              "print(tsurphu.__file__); print(importlib.metadata.version('tsurphu')); "
              "print(tsurphu.day_of(datetime.date(2026, 2, 18)).losar_year)", env=env, cwd="/")
    assert got.returncode == 0, got.stderr
    path, version, year = got.stdout.split()
    assert path.startswith(str(venv / "venv")), path
    assert (version, year) == (VERSION, "2026")
    shown = run(venv / "venv/bin/pip", "show", "-f", "tsurphu", env=env, cwd="/")
    assert f"Version: {VERSION}" in shown.stdout and "tsurphu/py.typed" in shown.stdout


def test_mypy_strict_finds_the_types(venv):
    (venv / "typed.py").write_text(TYPED)
    (venv / "typo.py").write_text(TYPED.replace("day.lunar_day", "day.lunar_dya"))
    env = {k: v for k, v in os.environ.items() if k != "PYTHONPATH"}
    mypy = shutil.which("mypy")
    if mypy is None:
        pytest.fail("mypy not found (Debian package mypy, scripts/setup)")
    good = run(mypy, "--strict", "--no-incremental", "--python-executable", venv / "venv/bin/python",
               "typed.py", env=env, cwd=venv)
    assert good.returncode == 0, good.stdout
    bad = run(mypy, "--strict", "--no-incremental", "--python-executable", venv / "venv/bin/python",
              "typo.py", env=env, cwd=venv)
    assert bad.returncode == 1 and '"Day" has no attribute "lunar_dya"' in bad.stdout, bad.stdout
    ran = run(venv / "venv/bin/python", "typed.py", env=env, cwd=venv)
    assert ran.returncode == 0, ran.stderr


def test_pyright_strict_finds_the_types(venv):
    npm = shutil.which("npm")
    if npm is None:
        pytest.skip("npm not found: pyright is not checked")
    cache = pathlib.Path(os.environ["TSURPHU_NPM_CACHE"])
    pyright = cache / "node_modules/.bin/pyright"
    if not pyright.exists():
        got = run(npm, "install", "--no-audit", "--no-fund", "--prefix", cache, "pyright")
        assert got.returncode == 0, got.stderr
    (venv / "typed.py").write_text(TYPED)
    (venv / "typo.py").write_text(TYPED.replace("day.lunar_day", "day.lunar_dya"))
    (venv / "pyrightconfig.json").write_text(
        '{"venvPath": ".", "venv": "venv", "typeCheckingMode": "strict"}')
    good = run(pyright, "typed.py", cwd=venv)
    assert good.returncode == 0, good.stdout
    bad = run(pyright, "typo.py", cwd=venv)
    assert bad.returncode == 1 and 'Cannot access attribute "lunar_dya" for class "Day"' in bad.stdout, \
        bad.stdout
