"""Builds the extension with the project's own CMake build, so the package holds exactly the library
the C++ tests test. The wheel carries libkivmediatypes and libkivcore beside the extension, which
finds them through its $ORIGIN run path; nothing is installed outside the package."""
import os
import pathlib
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent


class CMakeExtension(Extension):
    def __init__(self, name):
        super().__init__(name, sources=[])


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        stage = build / "stage"
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", str(min(os.cpu_count() or 1, 8)))
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                        f"-DPython_EXECUTABLE={sys.executable}", "-DKIVMT_BUILD_PYTHON=ON",
                        "-DKIVMT_BUILD_TESTS=OFF", "-DKIVMT_BUILD_BENCHMARKS=OFF", "-DKIVMT_BUILD_TOOLS=OFF",
                        "-DKIVMT_INSTALL=ON", "-DKIVMT_PYTHON_BUNDLE_LIBRARIES=ON", "-DKIVMT_PYTHON_INSTALL_DIR=.",
                        "-DKIVMT_FUZZ=OFF", "-DKIVMT_SANITIZE="], check=True)
        subprocess.run(["cmake", "--build", str(build), "--target", "_kivmediatypes", "-j", jobs], check=True)
        shutil.rmtree(stage, ignore_errors=True)
        subprocess.run(["cmake", "--install", str(build), "--prefix", str(stage), "--component", "python"], check=True)
        # The extension and the libraries under their SONAMEs (the links resolved: a wheel holds files).
        target = pathlib.Path(self.get_ext_fullpath(ext.name)).parent
        target.mkdir(parents=True, exist_ok=True)
        for entry in (stage / "kivmediatypes").iterdir():
            if entry.suffix in (".so",) or entry.is_symlink():
                shutil.copyfile(entry, target / entry.name)


setup(ext_modules=[CMakeExtension("kivmediatypes._kivmediatypes")], cmdclass={"build_ext": CMakeBuild})
