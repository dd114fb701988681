"""Times `orvalin --list-prompts` and `orvalin --insert` beside dbus-send making
the same call, and beside the app's whole program answering the same options
(as the single `orvalin` program did before the command was split off), all
against one running app on a private X server and session bus.

Usage: drive.py <folder of the built programs> [--runs=N] [--before=PROGRAM]
--before times another build of the command beside them (a copy kept from an
earlier commit), so that a change is measured in the same run.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SERVICE = "com.orvalin.Orvalin"


def free_display():
    for number in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return f":{number}"
    raise SystemExit("no free X display")


def app_home(home):
    for folder in ("store", "runtime", "state", "config/Orvalin", "data"):
        os.makedirs(os.path.join(home, folder), exist_ok=True)
    os.chmod(os.path.join(home, "runtime"), 0o700)
    with open(os.path.join(home, "config/Orvalin/Orvalin.conf"), "w") as conf:
        conf.write("[General]\nwhatsNewDontShow=true\n")
    environment = dict(os.environ)
    environment.update({
        "QT_QPA_PLATFORM": "xcb",
        "ORVALIN_STORE": os.path.join(home, "store"),
        "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
        "XDG_STATE_HOME": os.path.join(home, "state"),
        "XDG_CONFIG_HOME": os.path.join(home, "config"),
        "XDG_DATA_HOME": os.path.join(home, "data"),
    })
    environment.pop("AT_SPI_BUS_ADDRESS", None)
    return environment


def dbus_send(method, *arguments):
    return ["dbus-send", "--session", "--print-reply", f"--dest={SERVICE}", "/Prompts",
            f"com.orvalin.Prompts.{method}", *arguments]


def main():
    programs = sys.argv[1]
    runs = 30
    before = None
    for argument in sys.argv[2:]:
        if argument.startswith("--runs="):
            runs = int(argument.split("=", 1)[1])
        elif argument.startswith("--before="):
            before = os.path.abspath(argument.split("=", 1)[1])
    command = os.path.join(programs, "orvalin")
    whole = os.path.join(programs, "orvalin-app")
    home = tempfile.mkdtemp(prefix="orvalin-bench-command-")
    environment = app_home(home)
    display = free_display()
    started = []
    try:
        started.append(subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                                        stderr=subprocess.DEVNULL))
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, text=True)
        started.append(bus)
        environment["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        environment["DISPLAY"] = display
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display[1:]}"):
                break
            time.sleep(0.05)
        started.append(subprocess.Popen([command], env=environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL))
        deadline = time.monotonic() + 60
        while subprocess.run(dbus_send("ListPrompts"), env=environment, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL).returncode != 0:
            if time.monotonic() > deadline:
                raise SystemExit("the app did not answer on its bus within a minute")
            time.sleep(0.1)

        missing = "No prompt of this name"
        requests = {
            "list prompts": {
                "dbus-send": dbus_send("ListPrompts"),
                "orvalin": [command, "--list-prompts"],
                "whole app program": [whole, "--list-prompts"],
            },
            "insert (no such prompt)": {
                "dbus-send": dbus_send("UsePrompt", f"string:{missing}"),
                "orvalin": [command, "--insert", missing],
                "whole app program": [whole, "--insert", missing],
            },
        }
        if before:
            requests["list prompts"]["orvalin before"] = [before, "--list-prompts"]
            requests["insert (no such prompt)"]["orvalin before"] = [before, "--insert", missing]
        print(f"median (mean) ms of {runs} runs each, taken in turn")
        for request, callers in requests.items():
            times = {caller: [] for caller in callers}
            for _ in range(runs):
                for caller, argv in callers.items():
                    begin = time.perf_counter()
                    subprocess.run(argv, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    times[caller].append((time.perf_counter() - begin) * 1000)
            for caller, taken in times.items():
                print(f"{request:26} {caller:18} {statistics.median(taken):7.1f} ({statistics.mean(taken):.1f})")
    finally:
        for process in reversed(started):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
