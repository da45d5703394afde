#!/usr/bin/python3
"""The real game in a real X server, driven by real pointer and key events.

Starts Xvfb on a free display, the game on a fresh data folder, and plays a
plan: taps at the centres that system_where computes offscreen for the same
plan, keys and typing through xdotool, a screenshot after every step. Then
Exit, and a restart that must keep the progress.

    system_xvfb.py BUILD_DIR [SHOTS_DIR]

A plan step is "tap NAME", "back", "type TEXT" or "wait MS". Add the steps of
new screens to PLAN: the helper finds their controls by name.
"""
import json
import os
import subprocess
import sys
import tempfile
import time

# First start (consent, the day's reward, the settings), the level map and
# back with the back key, a registration typed into the passport, the rating
# and back, then Exit. Still to come as their screens are finished: a level
# to its results and a search in the encyclopedia.
PLAN = [
    "tap btn_No_Relevant_ADS",
    "tap exit_panel_Every_Nagrada",
    "tap btn_Save_Nastroiki",
    "tap btn_Play",
    "back",
    "tap btn_Reiting",
    "tap username",
    "type Tester",
    "tap userCountry",
    "type France",
    "tap Dinam_txt_nameCountry_1",
    "tap userEmail",
    "type tester@example.org",
    "tap loginbtn",
    "wait 3000",
    "tap btn_Firwork_Next10",
    "tap btn_exit_app",
]
SETTLE = 0.4  # seconds between screenshots that must match for the window to be still


def start_xvfb():
    """An X server on a display it picks itself among the free ones."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "480x800x24",
                             "-nolisten", "tcp"], pass_fds=(write,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as answer:
        display = answer.readline().strip()
    if not display:
        raise RuntimeError("Xvfb did not start")
    return xvfb, int(display)


def positions(build, plan):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_QUICK_BACKEND="software",
               SYSTEM_WHERE_PLAN=";".join(plan))
    out = subprocess.run([os.path.join(build, "tests", "system_where")], env=env,
                         capture_output=True, text=True, timeout=300).stdout
    at = {}
    for line in out.splitlines():
        if line.startswith("AT "):
            _, step, name, x, y = line.split()
            at.setdefault(int(step), {})[name] = (int(x), int(y))
    return at


class Screen:
    def __init__(self, display, shots):
        self.env = dict(os.environ, DISPLAY=f":{display}")
        self.shots = shots

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def grab(self):
        return subprocess.run(["import", "-window", "root", "-crop", "480x800+0+0", "rgb:-"],
                              env=self.env, check=True, capture_output=True).stdout

    def settle(self, longest=8.0):
        """Waits until two screenshots in a row are alike: the animations are over."""
        end = time.monotonic() + longest
        time.sleep(2 * SETTLE)  # a screen change may start a moment after the tap
        last = self.grab()
        while time.monotonic() < end:
            time.sleep(SETTLE)
            now = self.grab()
            if now == last:
                return
            last = now

    def shot(self, name):
        path = os.path.join(self.shots, name + ".png")
        subprocess.run(["import", "-window", "root", "-crop", "480x800+0+0", path],
                       env=self.env, check=True)
        return path


def store(folder):
    path = os.path.join(folder, "terranom.json")
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def start_game(build, folder, env):
    game = subprocess.Popen([os.path.join(build, "ruravadid"), "--data-dir", folder],
                            env=dict(env, SDL_AUDIODRIVER="dummy", QT_QUICK_BACKEND="software",
                                     LC_ALL="", LC_MESSAGES="", LANG="en_US.UTF-8"),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.5)  # the window's first frames
    return game


def play(build, screen, folder, at):
    faults = []
    game = start_game(build, folder, screen.env)
    screen.settle()
    screen.shot("00_first_start")
    for n, step in enumerate(PLAN, 1):
        verb, _, arg = step.partition(" ")
        if verb == "tap":
            if arg not in at.get(n - 1, {}):
                faults.append(f"step {n}: no tappable {arg} (shown: {sorted(at.get(n - 1, {}))})")
                break
            x, y = at[n - 1][arg]
            screen.xdotool("mousemove", str(x), str(y), "click", "1")
        elif verb == "back":
            screen.xdotool("key", "Escape")
        elif verb == "type":
            screen.xdotool("type", "--delay", "30", arg)
        elif verb == "wait":
            time.sleep(int(arg) / 1000)
        if game.poll() is not None:
            break
        screen.settle()
        if game.poll() is not None:
            break
        screen.shot(f"{n:02d}_{step.replace(' ', '_')}")
    try:
        code = game.wait(timeout=10)
        if PLAN[-1] != "tap btn_exit_app" or code != 0:
            faults.append(f"the game ended with {code} at Exit")
    except subprocess.TimeoutExpired:
        faults.append("Exit did not end the game")
        game.terminate()
        game.wait()
    return faults


def main():
    build = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else os.path.join(build, "system_xvfb")
    os.makedirs(shots, exist_ok=True)
    at = positions(build, PLAN)
    xvfb, display = start_xvfb()
    faults = []
    try:
        screen = Screen(display, shots)
        with tempfile.TemporaryDirectory() as folder:
            faults += play(build, screen, folder, at)
            before = store(folder)
            if "Tester" not in before.values():
                faults.append("the registration's name is not kept")
            if before.get("Money") in (None, 100):
                faults.append(f"the first start's reward is not kept: Money {before.get('Money')}")
            # The restart: the same progress, and no first start's panel again.
            game = start_game(build, folder, screen.env)
            screen.settle()
            screen.shot("restart")
            game.terminate()
            game.wait(timeout=10)
            after = store(folder)
            for key in ("Money", "Zhizni", "Uroven_User", "User_Level"):
                if before.get(key) != after.get(key):
                    faults.append(f"{key} was {before.get(key)}, after a restart {after.get(key)}")
    finally:
        xvfb.terminate()
        xvfb.wait()
    for f in faults:
        print(f, file=sys.stderr)
    print(f"{len(PLAN)} steps under Xvfb, {len(faults)} faults; screenshots in {shots}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
