#!/bin/sh
# PipeWire with its PulseAudio server, for one test alone: its own session bus, runtime folder and
# home (set by the caller), and no sound card. Ended with SIGTERM, it ends everything it started.
dbus=$(dbus-daemon --session --fork --nosyslog --print-address=1 --print-pid=1) || exit 1
DBUS_SESSION_BUS_ADDRESS=$(echo "$dbus" | sed -n 1p)
bus_pid=$(echo "$dbus" | sed -n 2p)
export DBUS_SESSION_BUS_ADDRESS
pipewire & pw=$!
wireplumber & wp=$!
pipewire-pulse & pp=$!
trap 'kill $pp $wp $pw $bus_pid 2>/dev/null; wait; exit 0' TERM INT
wait
