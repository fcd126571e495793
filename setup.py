# SPDX-License-Identifier: MIT
"""The extension tsurphu._tsurphu for `pip install .` (pyproject.toml):
configured and built by CMake, the same target as the project's own build
(python/CMakeLists.txt), in setuptools' build folder, for the Python that
runs pip; the version is the project's (CMakeLists.txt).  TSURPHU_JOBS sets
the build's parallel jobs (default 4)."""
import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent


def version():
    text = (ROOT / "CMakeLists.txt").read_text()
    return re.search(r"project\(tsurphu VERSION ([0-9.]+)", text).group(1)


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                        f"-DPython_EXECUTABLE={sys.executable}", "-DTSURPHU_TESTS=OFF",
                        "-DTSURPHU_PRINT=OFF", "-DTSURPHU_SERVE=OFF", "-DTSURPHU_EXPORTS=OFF"],
                       check=True)
        subprocess.run(["cmake", "--build", str(build), "--target", "tsurphu_python", "--parallel",
                        os.environ.get("TSURPHU_JOBS", "4")], check=True)
        built = next((build / "python" / "module" / "tsurphu").glob("_tsurphu*.so"))
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


setup(version=version(), ext_modules=[Extension("tsurphu._tsurphu", sources=[])],
      cmdclass={"build_ext": CMakeBuild})
