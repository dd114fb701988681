#!/usr/bin/env python3
"""Measures MCP servers side by side, round trip over pipes, on generated stores.

Usage: drive.py NAME=COMMAND... [--sizes 1000,10000] [--requests 50]
Each COMMAND is run through the shell with ORVALIN_STORE set to a generated store.
Besides the medians it prints each server's peak resident memory over its run.
"""
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time
import uuid

BOARD_ID = "1D7A8C2E-0000-4000-8000-00000000B0A2"
NAMES = ["Résumé", "Übersetzen", "Zusammenfassung", "要約", "Переписать", "Tighten", "Explain like I'm 5",
         "Café crème", "Ελέγξτε", "Réponse polie", "日本語に翻訳", "Проверить код"]
LINE = ("Rewrite the following passage so that it reads clearly and calmly, keeping every fact, every name "
        "and the author's voice — señor, naïve, façade — without adding anything that is not already there: ")


def store_files(count):
    rng = random.Random(count)
    stamp = "2026-03-01T09:30:00Z"
    board = {"createdAt": stamp, "iconSystemName": "circle.grid.cross", "id": BOARD_ID, "isDefault": True,
             "name": "General", "revision": 1, "sortOrder": 0, "updatedAt": stamp}
    vanels = []
    for i in range(count):
        name = f"{NAMES[i % len(NAMES)]} {i}"
        template = LINE + str(rng.randrange(10**9)) + "\n\n{{selection}}\n\nKeep it short."
        vanels.append({"actionType": "insert_template", "boardID": BOARD_ID, "createdAt": stamp,
                       "iconSystemName": "sparkles", "id": str(uuid.UUID(int=rng.getrandbits(128))).upper(),
                       "isEnabled": True, "name": name, "revision": 1, "slot": i, "template": template,
                       "updatedAt": stamp})
    return [board], vanels


def write_store(folder, count):
    boards, vanels = store_files(count)
    for name, value in (("boards", boards), ("vanels", vanels)):
        with open(os.path.join(folder, f"{name}.json"), "w", encoding="utf-8") as f:
            json.dump(value, f, ensure_ascii=False, indent=2, sort_keys=True)
    return vanels


class Server:
    def __init__(self, command, store):
        env = dict(os.environ, ORVALIN_STORE=store)
        # A reply of megabytes read through the default 8 KB buffer costs the
        # client more than some servers take to write it.
        # Exec'd, so that the process is the server itself and its memory is the server's.
        self.process = subprocess.Popen("exec " + command, shell=True, env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, bufsize=1 << 20)
        self.next_id = 0

    def encode(self, method, params=None, notification=False):
        message = {"jsonrpc": "2.0", "method": method}
        if params is not None:
            message["params"] = params
        if not notification:
            self.next_id += 1
            message["id"] = self.next_id
        return json.dumps(message, ensure_ascii=False).encode() + b"\n"

    def round_trip(self, line):
        """The reply's raw line: what the server costs, without the client's own parsing."""
        self.process.stdin.write(line)
        self.process.stdin.flush()
        return self.process.stdout.readline()

    def send(self, method, params=None, notification=False):
        line = self.encode(method, params, notification)
        if notification:
            self.process.stdin.write(line)
            self.process.stdin.flush()
            return None
        reply = json.loads(self.round_trip(line))
        if "error" in reply and method != "prompts/get":
            raise RuntimeError(f"{method}: {reply['error']}")
        return reply

    def peak_mib(self):
        """The most memory the server has held resident so far (VmHWM), in MiB."""
        with open(f"/proc/{self.process.pid}/status", encoding="ascii") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
        raise RuntimeError("no VmHWM for the server")

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)


def measure(server, method, params, requests, before=None):
    """Median of `requests` round trips; `params` is a dict, or a function of the
    request's number for requests that must differ (a new prompt's name).
    `before`, a function of the number giving a method and its params, is sent
    untimed ahead of each request."""
    made = params if callable(params) else (lambda _: params)
    for n in range(3):
        server.send(method, made(-1 - n))
    times = []
    for n in range(requests):
        if before and (sent := before(n)):
            server.send(*sent)
        line = server.encode(method, made(n))
        start = time.perf_counter()
        reply = server.round_trip(line)
        times.append((time.perf_counter() - start) * 1000)
        if not reply.endswith(b"\n"):
            raise RuntimeError(f"{method}: the server closed the pipe")
    return statistics.median(times)


def tool(name, arguments):
    return {"name": name, "arguments": arguments}


def main(argv):
    commands = [a.split("=", 1) for a in argv if "=" in a and not a.startswith("--")]
    sizes = [1000, 10000]
    requests = 50
    for a in argv:
        if a.startswith("--sizes="):
            sizes = [int(s) for s in a.split("=", 1)[1].split(",")]
        if a.startswith("--requests="):
            requests = int(a.split("=", 1)[1])
    print("| vanels | request | " + " | ".join(f"{name} (ms)" for name, _ in commands) + " |")
    print("|---|---|" + "---|" * len(commands))
    for size in sizes:
        results = {}
        peaks = {}
        labels = []
        for name, command in commands:
            # A store of its own for each server: one's writes never weigh on the next.
            with tempfile.TemporaryDirectory() as store:
                vanels = write_store(store, size)
                last = vanels[-1]["name"]

                def rewrite(n):
                    # Another program's change: the vanels file written again, one wording new.
                    vanels[0]["template"] = f"Changed elsewhere {n}: {{{{selection}}}}"
                    with open(os.path.join(store, "vanels.json"), "w", encoding="utf-8") as f:
                        json.dump(vanels, f, ensure_ascii=False, indent=2, sort_keys=True)
                    return None

                def edit(n):
                    return "tools/call", tool("edit_prompt", {"name": last, "prompt": f"Say it in {n % 7 + 3} words: {{{{selection}}}}"})

                cases = [
                    ("tools/call list_prompts", "tools/call", tool("list_prompts", {})),
                    ("tools/call list_prompts after another program's change", "tools/call",
                     tool("list_prompts", {}), rewrite),
                    ("tools/call use_prompt", "tools/call",
                     tool("use_prompt", {"name": last, "text": "Some text to work on."})),
                    ("prompts/list", "prompts/list", {}),
                    ("prompts/list after an edit", "prompts/list", {}, edit),
                    ("prompts/list after another program's change", "prompts/list", {}, rewrite),
                    ("prompts/get", "prompts/get", {"name": last, "arguments": {"text": "Some text to work on."}}),
                    ("tools/call edit_prompt", "tools/call", lambda n: edit(n)[1]),
                    ("tools/call add_prompt", "tools/call",
                     lambda n: tool("add_prompt", {"name": f"Bench {uuid.uuid4()}", "prompt": "Answer briefly: {{selection}}"})),
                ]
                labels = [case[0] for case in cases]
                server = Server(command, store)
                server.send("initialize", {"protocolVersion": "2025-06-18", "capabilities": {},
                                           "clientInfo": {"name": "bench", "version": "1"}})
                server.send("notifications/initialized", notification=True)
                for label, method, params, *before in cases:
                    results[(name, label)] = measure(server, method, params, requests, *before)
                peaks[name] = server.peak_mib()
                server.close()
        for label in labels:
            row = " | ".join(f"{results[(name, label)]:.2f}" for name, _ in commands)
            print(f"| {size} | {label} | {row} |", flush=True)
        row = " | ".join(f"{peaks[name]:.1f} MiB" for name, _ in commands)
        print(f"| {size} | peak resident memory | {row} |", flush=True)


if __name__ == "__main__":
    main(sys.argv[1:])
