# Shared by the scripts that drive the real game: an X server of their own, and a player's moves.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

BIN=build/release/bin
SCRATCH=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$SCRATCH"' EXIT

# wait_for <what> <command>...: until the command succeeds, for a minute at most.
wait_for() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@"; do
        if ((SECONDS > deadline)); then
            echo "Gave up waiting for $what." >&2
            tail "$SCRATCH/log" >&2
            exit 1
        fi
        sleep "${POLL:-0.1}"
    done
}

# The screen is large enough for the game's 720x1280 unscaled. Its pixels are in $SCREEN.
start_display() {
    Xvfb -displayfd 3 -noreset -screen 0 800x1440x24 -fbdir "$SCRATCH" 3>"$SCRATCH/display" \
        2>"$SCRATCH/log" &
    wait_for "the X server" test -s "$SCRATCH/display"
    export DISPLAY=":$(<"$SCRATCH/display")"
    SCREEN=$SCRATCH/Xvfb_screen0
}

logged() { grep -q "$1" "$SCRATCH/log"; }

# Starts the game on an empty data folder and waits for its home screen. Its process is $GAME.
start_game() {
    "${BELOTE:-$BIN/belote}" --verbose --data-dir "$(mktemp -d -p "$SCRATCH")" 2>"$SCRATCH/log" &
    GAME=$!
    wait_for "the home screen" logged 'FORWARD - NUM VIEWS: 1'
    WINDOW=$(xdotool search --onlyvisible --name '^Belote$')
}

# The game takes input in order, so no pause is needed unless the game itself makes one.
click() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; }
press_back() { xdotool key Escape; }

# From the home screen of a first run, through the tutorial's exit, to the bidding of a Coinche deal.
enter_deal() {
    click 360 790 # play
    click 360 925 # Coinche
    press_back
    click 290 748 # leave the tutorial
    wait_for "the player's turn" saved
}

saved() { grep -rqs beloteMatchConfiguration "$SCRATCH"/tmp.*; }
