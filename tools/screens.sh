#!/bin/sh
# Writes the screenshots that show how the game's pictures sit together, so a change to the art
# or the layout can be compared with the set before it:
#
#     tools/screens.sh [OUT_DIR [BINARY]]      (default out/screens and build/tavik-run)
#
# start.png       the start of a run: the runner falls onto the start road
# hud.png         the HUD with 1234567 bananas, on plain ground with an enemy coming
# platforms.png   a platform section with an enemy on a row, side pieces around it
# pit.png         the runner falling into a pit
# revive.png      the revive offer with its gauge; revive_late.png after the gauge has gone
# gameover.png    the game-over screen with every button and the promo tiles
# help.png        the help card on its jump frame
# seam.png        frame 140 of a run, when the first background tile lays its partner
# stomp.png       the runner coming down on the first enemy; knockout.png its knock-out
# chaser.png      the chaser of chunk 3 creeping behind the runner
# shop1.png to shop3.png   the shop's pages, opened from the game-over screen, a booster bought
# characters.png  the character page; durations.png the duration page with a mark bought
# booster.png     after the shop's Run: the bought booster on the new runner
# pause.png       the pause overlay over the run; pause_muted.png with the sound switched off
# credits.png     the credits from the pause overlay, with their close button
# settings.png    the menu's settings overlay; settings_muted.png the same while muted
# bonus.png       the bonus stage of chunk 1 with a grid of bonus bananas; bonus_exit.png its exit gate
# glider.png, bird.png, rope.png   the glider, bird and rope rides taken from the level's pickups
# exit.png        the exit screen opened by Back in a run
# menu.png, menu1.png, menu2.png   the three menus; dance.png the first character's dance
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/out/screens}
bin=${2:-$here/build/tavik-run}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Timely jumps over the first enemies and the first pit of chunk 1.
printf '246 down 300 300\n250 up\n358 down 300 300\n362 up\n429 down 300 300\n433 up\n' >"$tmp/jumps.txt"
"$bin" --headless --room room0 --frames 320 --input "$tmp/jumps.txt" --set score=1234567 \
  --screenshot 10:"$out/start.png" --screenshot 140:"$out/seam.png" --screenshot 300:"$out/hud.png"

# A jump that comes down on the first enemy.
printf '224 down 300 300\n225 up\n' >"$tmp/stomp.txt"
"$bin" --headless --room room0 --frames 260 --input "$tmp/stomp.txt" \
  --screenshot 254:"$out/stomp.png" --screenshot 256:"$out/knockout.png"

# Chunk 3's chaser, laid behind the runner.
"$bin" --headless --room room0 --frames 80 --set secondtime=15400 --screenshot 75:"$out/chaser.png"

# Later in chunk 1: rows of platforms with enemies on them, over a pit.
"$bin" --headless --room room0 --frames 100 --set secondtime=2800 \
  --screenshot 80:"$out/platforms.png" --screenshot 92:"$out/pit.png"

# No input: the runner meets the first enemy, the revive offer opens (frame 286), and a tap on
# its close button opens the game-over screen.
printf '330 down 565 154\n331 up\n' >"$tmp/close.txt"
"$bin" --headless --room room0 --frames 340 --input "$tmp/close.txt" \
  --screenshot 300:"$out/revive.png" --screenshot 328:"$out/revive_late.png" --screenshot 335:"$out/gameover.png"

# From the game-over screen to the shop: a booster bought, the pages turned, the character page
# and back, the duration page with slot 1 bought, back, Run, and the booster used.
cat >"$tmp/shop.txt" <<EOF
300 down 560 150
301 up
310 down 620 440
311 up
320 down 209 269
321 up
330 down 132 545
331 up
340 down 132 545
341 up
350 down 132 220
351 up
352 down 132 220
353 up
360 down 630 300
361 up
380 down 198 68
381 up
390 down 485 300
391 up
400 down 180 200
401 up
410 down 160 80
411 up
420 down 625 555
421 up
450 down 189 29
451 up
EOF
"$bin" --headless --room room0 --frames 460 --input "$tmp/shop.txt" --set score=5000 \
  --screenshot 325:"$out/shop1.png" --screenshot 335:"$out/shop2.png" --screenshot 345:"$out/shop3.png" \
  --screenshot 370:"$out/characters.png" --screenshot 405:"$out/durations.png" --screenshot 458:"$out/booster.png"

# The bonus stage at the end of chunk 1: the runner meets the entry gate on its own.
"$bin" --headless --room room0 --frames 400 --set secondtime=5500 \
  --screenshot 170:"$out/bonus.png" --screenshot 390:"$out/bonus_exit.png"

# Rides from the level's pickups, each taken by one timely jump.
printf '60 down 300 300\n68 up\n' >"$tmp/glider.txt"
"$bin" --headless --room room0 --frames 110 --set secondtime=15950 --input "$tmp/glider.txt" \
  --screenshot 105:"$out/glider.png"
printf '67 down 300 300\n83 up\n' >"$tmp/bird.txt"
"$bin" --headless --room room0 --frames 150 --set secondtime=34800 --input "$tmp/bird.txt" \
  --screenshot 140:"$out/bird.png"
printf '64 down 300 300\n80 up\n' >"$tmp/rope.txt"
"$bin" --headless --room room0 --frames 180 --set secondtime=57700 --input "$tmp/rope.txt" \
  --screenshot 170:"$out/rope.png"

# Back in a run opens the exit screen over the frozen run.
printf '100 back\n' >"$tmp/back.txt"
"$bin" --headless --room room0 --frames 110 --input "$tmp/back.txt" --screenshot 105:"$out/exit.png"

# The menus of the three characters, and the first character's dance.
for m in menu menu1 menu2; do
  "$bin" --headless --room $m --frames 40 --screenshot 40:"$out/$m.png"
done
"$bin" --headless --room gangnam --frames 40 --screenshot 40:"$out/dance.png"

# The help card: three pictures at 0.05 a frame, so the third (the jump) shows from frame 40.
"$bin" --headless --room rhelp --frames 50 --screenshot 45:"$out/help.png"

# The pause button, the sound switch, then the credits.
printf '30 down 812 30\n31 up\n40 down 523 400\n41 up\n50 down 600 528\n51 up\n' >"$tmp/pause.txt"
"$bin" --headless --room room0 --frames 60 --input "$tmp/pause.txt" \
  --screenshot 35:"$out/pause.png" --screenshot 45:"$out/pause_muted.png" --screenshot 55:"$out/credits.png"

# The menu's settings button once it has slid in, with sound on and muted.
printf '30 down 765 475\n31 up\n' >"$tmp/settings.txt"
"$bin" --headless --frames 40 --input "$tmp/settings.txt" --screenshot 38:"$out/settings.png"
"$bin" --headless --frames 40 --input "$tmp/settings.txt" --set soundoff=1 --screenshot 38:"$out/settings_muted.png"

echo "screenshots in $out"
