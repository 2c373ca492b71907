# What the real-window scripts share: a home and a display of their own, bounded waits, and the taps, keys and
# alerts by which they drive the real binary. Sourced by them, after `set -euo pipefail` and `set -m`.
#
# The test's timeout, in seconds, is in WINDOW_TEST_TIMEOUT. No wait goes past a deadline a little before it, so
# that a run that fails tells what it met rather than being killed; and each gives up after `patience` seconds, far
# more than the slowest step takes on a loaded machine.
patience=120
deadline=$((SECONDS + ${WINDOW_TEST_TIMEOUT:-600} - 30))

# A home of its own, with every folder that the app or Qt looks for in one.
HOME=$(mktemp -d)
XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
XDG_STATE_HOME=$HOME/.local/state XDG_RUNTIME_DIR=$HOME/.run
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A time zone in which it is about noon, so that midnight cannot pass meanwhile.
TZ="NOON$((10#$(date -u +%H) - 12))"
export HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR TZ
# The sanitizers' library would have to come first, before a preloaded one.
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0
# There is no session bus here. Without an address that fails at once, D-Bus would fork a launcher as the window
# opens, and a fork taken while the app's other threads allocate can hang under the sanitizers.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
documents=$XDG_DATA_HOME/varuno
# What the display servers of the run said, told if the run fails.
servers_log=$HOME/servers.log
: >"$servers_log"

leave() {
    local status=$?
    if [ "$status" != 0 ] && [ -s "$servers_log" ]; then
        echo "The display servers said:" >&2
        cat "$servers_log" >&2
        display_state >&2
    fi
    kill $(jobs -p) 2>/dev/null || true
    rm -rf "$HOME"
}
trap leave EXIT

# A script killed by a signal, by the timeout of its test say, runs no trap. A watcher of its own, outside the tree
# of processes that a timeout kills and deaf to a terminal's signals, then ends what is left of the run, known by its
# home, and removes the home.
watch_over() {
    set +e
    trap '' HUP INT QUIT TERM
    while kill -0 "$1" 2>/dev/null; do sleep 1; done
    local environment pid left=()
    for environment in /proc/[0-9]*/environ; do
        pid=${environment#/proc/}
        pid=${pid%/environ}
        [ "$pid" != "$BASHPID" ] && grep -qzxF "HOME=$HOME" "$environment" 2>/dev/null && left+=("$pid")
    done
    if [ "${#left[@]}" != 0 ]; then
        # A display's server removes its socket file as it ends on SIGTERM.
        kill -TERM "${left[@]}" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "${left[@]}" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "${left[@]}" 2>/dev/null
    fi
    rm -rf "$HOME"
}
(watch_over $$ </dev/null >/dev/null 2>&1 &)

# The seconds that a wait may still take, at least one.
bound() {
    local left=$((deadline - SECONDS))
    echo $((left < patience ? (left > 1 ? left : 1) : patience))
}

eventually() {
    local until=$((SECONDS + $(bound)))
    while ! "$@"; do
        if [ "$SECONDS" -ge "$until" ]; then
            [ "$SECONDS" -lt "$deadline" ] || echo "The run is out of time" >&2
            echo "Gave up on: $*" >&2
            return 1
        fi
        sleep 0.1
    done
}

window_named() { xdotool search --onlyvisible --all --pid "$2" --name "^$1\$" 2>/dev/null; }
is_open() { window_named "$@" >/dev/null; }
is_closed() { ! is_open "$@"; }
holds() { jq --exit-status "$2" "$documents/$1" >/dev/null 2>&1; }

# Presses the first button of the alert of that title, by default in the app last launched.
answer() {
    local pid=${2:-$app}
    eventually is_open "$1" "$pid"
    timeout "$(bound)" xdotool windowfocus --sync "$(window_named "$1" "$pid")" sleep 0.3 key space
    eventually is_closed "$1" "$pid"
}

# On the grid of 1080 by 1920.
tap() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool windowfocus "$window" mousemove --window "$window" $(($1 * WIDTH / 1080)) $(($2 * HEIGHT / 1920)) \
        click 1 sleep 0.3
}

# For a control that is still on its way: a tap that comes too early does nothing.
tap_and_check() {
    tap "$1" "$2"
    for _ in $(seq 20); do
        holds "$3" "$4" && return
        sleep 0.1
    done
    return 1
}

type_at() {
    tap "$1" "$2"
    xdotool key ctrl+a type "$3"
}

# A process that has ended, and is not yet waited for, stays as a zombie.
has_ended() { ! [ -e "/proc/$1" ] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }
# Gives the status of the process, once it has ended.
end_of() {
    eventually has_ended "$1" || return 1
    wait "$1"
}

# A display of its own, whose number the server chooses, so that any number of these tests can run at once. Such a
# server takes no lock: its socket file, known by its inode and change time, tells it from another on its number. It
# must not reset when its last client leaves: a client that comes meanwhile, the app being launched again while the
# last xdotool ends, would be turned away by the reset.
start_display() {
    rm -f "$HOME/display"
    echo "--- Xvfb, started $(date +%T.%N)" >>"$servers_log"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$HOME/display" 2>>"$servers_log" &
    server=$!
    eventually test -s "$HOME/display"
    display_number=$(cat "$HOME/display")
    socket=/tmp/.X11-unix/X$display_number
    # A server that ends on the number as this one starts, or tries it, may remove the file: clients still reach it
    # by its abstract socket, and no file is then its own.
    socket_file=$(stat --format='%i %z' "$socket" 2>/dev/null || true)
    echo "--- Xvfb $server on :$display_number, socket $socket_file" >>"$servers_log"
    DISPLAY=:$display_number
    export DISPLAY
}

# Who listens on the display, as a failed run tells it.
display_state() {
    [ -n "${server:-}" ] || return 0
    echo "At $(date +%T.%N), Xvfb $server on :$display_number: $(has_ended "$server" && echo ended || echo running)"
    echo "Its socket file: $(stat --format='%i %z' "$socket" 2>&1) (was $socket_file)"
    ss --unix --listening --processes | grep -F "/tmp/.X11-unix/X$display_number " || echo "Nobody listens on it"
}

# Whether the socket file is still the one the server made, not one of a server that took its number since (whose
# file may well have the same inode, freed by the removal of the old one).
is_own_socket() { [ -n "$socket_file" ] && [ "$(stat --format='%i %z' "$socket" 2>/dev/null)" = "$socket_file" ]; }

# A display that vanishes as in a crash. The killed server leaves its socket file behind, removed then if it is
# still its own, and so its lock if it took one and the lock still names it.
kill_display() {
    kill -KILL "$server"
    end_of "$server" || true
    echo "--- Xvfb $server killed $(date +%T.%N)" >>"$servers_log"
    if is_own_socket; then
        rm -f "$socket"
    fi
    local lock=/tmp/.X$display_number-lock
    if [ -e "$lock" ] && [ "$(tr -d ' \n' <"$lock")" = "$server" ]; then
        rm -f "$lock"
    fi
}

# Whoever started the test may ignore some of the signals that it sends, which the app would then ignore as well.
app_command=(env --default-signal=TERM,INT,HUP)

meet_window() {
    app=$!
    eventually is_open Varuno "$app"
    window=$(window_named Varuno "$app")
}

launch() {
    "${app_command[@]}" &
    meet_window
}

# The first run, a lesson added and ticked: what the cases start from.
first_lesson() {
    launch
    answer "Welcome! Bienvenue!"
    answer "Terms of use"
    answer "Advice to start"

    tap 900 220
    tap 540 1215
    answer "Advice!"
    type_at 540 505 "Anatomy"
    type_at 540 775 "The heart"
    local day month year
    read -r day month year < <(date --date='2 days ago' '+%-d %-m %Y')
    type_at 158 1110 "$day"
    type_at 308 1110 "$month"
    type_at 608 1110 "$year"
    tap 925 1110
    [ "$month" = "$(date +%-m)" ] || answer "Warning!"
    eventually holds work.json '.topic[0] | .name == "Anatomy" and .lessons[0].name == "The heart"'
    # The colour picker rises from below the screen: a tap on its way picks a colour instead of pressing OK.
    sleep 2
    eventually tap_and_check 540 1500 work.json '.topic[0] | has("rColor")'

    tap 180 220
    eventually tap_and_check 540 1500 work.json '.tuto2WFT == "false"'
    tap 125 525
    eventually holds workForToday.json '.topic[0].lessons[0] | .name == "The heart" and .ticked == "true"'
}
