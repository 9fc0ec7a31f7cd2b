#!/usr/bin/python3
"""Reads the running program through AT-SPI, the way a screen reader such as Orca does: the menu
bar's menus, the settings tree's items and the controls of the view beside it. Prints what it
read and exits non-zero when the program never appears or something is missing or unnamed.

    read_with_atspi.py VELMOR VELMOR_CLI

Runs its own virtual X display (Xvfb, on a free display number) inside a D-Bus session of its own
(dbus-run-session), with a temporary program folder, so it needs no desktop and touches nothing of
the user's. Needs xvfb, openbox, xdotool, dbus, at-spi2-core and python3-pyatspi.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

# Set in the D-Bus session the script starts for itself. pyatspi is imported only there, since the
# import connects to the accessibility bus of the session it finds.
IN_SESSION = "VELMOR_ATSPI_IN_SESSION"
WAIT_SECONDS = 30
OVERALL_SECONDS = 100

# The controls a user reaches with Tab in a view, which a reader names by their labels.
CONTROL_ROLES = {
    "check box",
    "combo box",
    "push button",
    "radio button",
    "spin button",
    "text",
    "password text",
    "table",
}


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def wait_for(what, probe):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    fail("no " + what + " within %d seconds" % WAIT_SECONDS)


def start_display(folder):
    """A virtual display on the first free number, which Xvfb picks and writes to us."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end],
        stdout=subprocess.DEVNULL,
        stderr=open(os.path.join(folder, "xvfb.log"), "w"),
    )
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        server.kill()
        fail("Xvfb gave no display number")
    return server, ":" + number


def start_program(program, cli, folder, display):
    home = os.path.join(folder, "home")
    runtime = os.path.join(folder, "runtime")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    # With its default settings file in place the program starts without asking to write one.
    subprocess.run([cli, "default", "--product", "62A", "-o", os.path.join(home, "default62A.vlm")], check=True)
    environment = dict(os.environ)
    environment.update(
        {
            "DISPLAY": display,
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "VELMOR_HOME": home,
            "XDG_RUNTIME_DIR": runtime,
        }
    )
    environment.pop("QT_SCALE_FACTOR", None)
    return subprocess.Popen(
        [program],
        env=environment,
        cwd=folder,
        stdout=open(os.path.join(folder, "program.log"), "w"),
        stderr=subprocess.STDOUT,
    )


def children(node):
    result = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            result.append(child)
    return result


def descendants(node, depth=0):
    """Depth first; the rows of a large tree or grid are left to the reader's own walk."""
    for child in children(node):
        yield child
        if depth < 25 and child.getRoleName() not in ("tree", "tree table", "table", "menu bar"):
            yield from descendants(child, depth + 1)


def find_application():
    import pyatspi

    desktop = pyatspi.Registry.getDesktop(0)
    for application in children(desktop):
        if application.name.lower().startswith("velmor"):
            return application
    return None


def first_with_role(node, roles):
    return next((child for child in descendants(node) if child.getRoleName() in roles), None)


def states_of(node):
    import pyatspi

    states = node.getState()
    said = []
    if states.contains(pyatspi.STATE_CHECKED):
        said.append("checked")
    if states.contains(pyatspi.STATE_SELECTED):
        said.append("selected")
    if not states.contains(pyatspi.STATE_ENABLED):
        said.append("unavailable")
    return said


def labels_of(node):
    """The labels a reader says before a control: those that name it as their buddy."""
    import pyatspi

    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return [name for name in names if name]


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except Exception:  # no text interface: nothing more to say
        return ""


def say(node):
    """Label, name, role, value and states, in the order a reader speaks them."""
    words = labels_of(node) + [node.name, node.getRoleName()]
    value = text_of(node) if node.getRoleName() in ("text", "spin button") else ""
    words += [value] + states_of(node)
    return ", ".join(word for word in words if word)


def is_named(node):
    return bool(labels_of(node)) or (bool(node.name) and node.getRoleName() != "combo box")


def read_menu_bar(window):
    bar = wait_for("menu bar", lambda: first_with_role(window, {"menu bar"}))
    menus = children(bar)
    print("Menu bar:")
    for menu in menus:
        print("  " + say(menu))
    if not menus or any(not menu.name for menu in menus):
        fail("the menu bar has no menus, or a menu without a name")


def read_tree(tree):
    items = [node for node in children(tree) if node.getRoleName() in ("tree item", "table cell", "list item")]
    print("Tree: " + say(tree) + ", %d items" % len(items))
    for item in items:
        print("  " + say(item))
    if not tree.name:
        fail("the tree has no name")
    if not items or any(not item.name for item in items):
        fail("the tree has no items, or an item without a name")


def press(display, *keys):
    subprocess.run(["xdotool", "key", "--delay", "100"] + list(keys), env=dict(os.environ, DISPLAY=display), check=True)


def open_group_setup(display, tree):
    """As a user does from the tree: the first item, opened, then down to its first child."""
    import pyatspi

    def focused():
        if tree.getState().contains(pyatspi.STATE_FOCUSED):
            return True
        # A window mapped before the window manager was ready has no keyboard yet: ask for it.
        subprocess.run(
            ["xdotool", "search", "--name", "Velmor", "windowactivate"],
            env=dict(os.environ, DISPLAY=display),
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            check=False,
        )
        return False

    wait_for("keyboard focus in the tree", focused)
    press(display, "Home", "Right", "Down")
    wait_for(
        "Available CH Group Setup selected",
        lambda: any(
            cell.name == "Available CH Group Setup" and cell.getState().contains(pyatspi.STATE_SELECTED)
            for cell in children(tree)
        ),
    )


def read_view(window, tree):
    """The view beside the tree."""
    import pyatspi

    controls = [
        node
        for node in descendants(window)
        if node.getRoleName() in CONTROL_ROLES and node.getState().contains(pyatspi.STATE_SHOWING)
    ]
    controls = [node for node in controls if node != tree and node.parent.getRoleName() != "tool bar"]
    print("View:")
    for control in controls:
        print("  " + say(control))
    if not controls:
        fail("the view shows no controls")
    # A list's own name is its entry: only a label says what it is.
    unnamed = [say(control) for control in controls if not is_named(control)]
    if unnamed:
        fail("controls without a name or label: " + "; ".join(unnamed))


def read_program(program, cli):
    with tempfile.TemporaryDirectory(prefix="velmor-atspi-") as folder:
        server, display = start_display(folder)
        running = None
        # The window manager gives the program's window the keyboard, as on a desktop.
        manager = subprocess.Popen(
            ["openbox"], env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL
        )
        try:
            running = start_program(program, cli, folder, display)
            application = wait_for("Velmor on the accessibility bus", find_application)
            window = wait_for(
                "main window",
                lambda: next((node for node in children(application) if node.getRoleName() == "frame"), None),
            )
            print("Application: " + application.name + "; window: " + window.name)
            read_menu_bar(window)
            tree = wait_for("settings tree", lambda: first_with_role(window, {"tree", "tree table"}))
            open_group_setup(display, tree)
            read_tree(tree)
            read_view(window, tree)
        finally:
            for process in (running, manager, server):
                if process is not None and process.poll() is None:
                    process.terminate()
                    try:
                        process.wait(timeout=5)
                    except subprocess.TimeoutExpired:
                        process.kill()
                        process.wait()


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    if os.environ.get(IN_SESSION) != "1":
        # A session bus of our own, on which the accessibility bus starts when first asked for.
        environment = dict(os.environ, **{IN_SESSION: "1"})
        environment.pop("DBUS_SESSION_BUS_ADDRESS", None)
        environment.pop("AT_SPI_BUS_ADDRESS", None)
        try:
            completed = subprocess.run(
                ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)] + sys.argv[1:],
                env=environment,
                timeout=OVERALL_SECONDS,
            )
        except subprocess.TimeoutExpired:
            fail("no answer within %d seconds" % OVERALL_SECONDS)
        sys.exit(completed.returncode)
    signal.alarm(OVERALL_SECONDS)
    read_program(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    print("Read through AT-SPI: menu bar, tree and view.")


if __name__ == "__main__":
    main()
