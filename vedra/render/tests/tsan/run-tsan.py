#!/usr/bin/python3
# Builds the viewer-core tests with clang's ThreadSanitizer against the
# libraries of an ordinary build (build/, configured and built first) and
# runs them once. Qt and the libraries below stay uninstrumented; the flags
# and suppressions below keep the checker to the code it can judge.
#
#   vedra/render/tests/tsan/run-tsan.py [output folder, default /tmp/nq_vis_tsan]
import json, os, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.abspath(os.path.join(here, '../../../..'))
out_dir = sys.argv[1] if len(sys.argv) > 1 else '/tmp/nq_vis_tsan'
os.makedirs(out_dir, exist_ok=True)

jobs, objs = [], []
for entry in json.load(open(os.path.join(root, 'build/compile_commands.json'))):
    f = entry['file']
    if '/vedra/' not in f and not f.endswith(('tests/support/QtTestMain.cpp', 'tests/support/TestData.cpp')):
        continue
    if f.endswith('GlTest.cpp') or 'nq_vis_gl_tests' in entry['command']:
        # The OpenGL tests have a binary and an X server of their own.
        continue
    args, skip = [], False
    for a in shlex.split(entry['command']):
        if skip:
            skip = False
            continue
        if a == '-o':
            skip = True
            continue
        if a not in ('-O2', '-g1', '-fPIE'):
            args.append(a)
    obj = os.path.join(out_dir, f.replace('/', '_') + '.o')
    if f.endswith('RenderTestDocument.cpp'):
        # It registers into a factory registry of the g++-built libraries,
        # whose static clang would mangle with another ABI tag.
        args[0] = 'g++'
        args += ['-O1', '-g', '-o', obj]
    else:
        args[0] = 'clang++'
        args += ['-O1', '-g', '-fsanitize=thread', '-Wno-unused-command-line-argument', '-o', obj]
    jobs.append((args, entry['directory']))
    objs.append(obj)

def compile_one(job):
    result = subprocess.run(job[0], cwd=job[1], capture_output=True, text=True)
    if result.returncode:
        print(result.stderr)
    return result.returncode == 0

with ThreadPoolExecutor(3) as pool:
    if not all(pool.map(compile_one, jobs)):
        sys.exit(1)

binary = os.path.join(out_dir, 'nq_vis_tests_tsan')
libs = os.path.join(root, 'build/bin')
subprocess.run(['clang++', '-fsanitize=thread', '-o', binary] + objs + ['-L' + libs, '-Wl,-rpath,' + libs]
               + ['-l' + l for l in ('nq_dv', 'nq_mdl', 'nq_hk', 'nq_utl', 'rkBaseQt', 'rkBase')]
               + ['-lQt5Test', '-lQt5Concurrent', '-lQt5Quick', '-lQt5Qml', '-lQt5Widgets', '-lQt5Gui', '-lQt5Core', '-lGL',
                  '-losg', '-losgDB',
                  '-losgText', '-losgUtil', '-losgViewer', '-losgGA', '-lOpenThreads', '-lgmock', '-lgtest',
                  '-lpthread'], check=True)
env = dict(os.environ, TSAN_OPTIONS='halt_on_error=0 ignore_noninstrumented_modules=1 suppressions='
           + os.path.join(here, 'suppressions.txt'))
sys.exit(subprocess.run([binary], env=env).returncode)
