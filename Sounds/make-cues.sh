#!/bin/sh
# Synthesises the four sound cues of the play window as short 16-bit PCM
# mono WAV files (44.1 kHz). Run from anywhere; writes beside this script.
#   ding      a soft bell: a hint has become available
#   dingdong  two falling bell notes: nothing wrong found so far
#   success   a rising major arpeggio: the board is complete and right
#   error     a low, short double buzz: something is wrong
# Needs sox.
set -eu
cd "$(dirname "$0")"
fmt="-b 16 -r 44100 -c 1 -e signed-integer"

# A bell-like note: a sine with a quieter octave partial and a long decay.
bell() { # out freq seconds
  sox -D -n $fmt "$1" synth "$3" sine "$2" sine "$(($2 * 2))" remix 1v0.8,2v0.2 \
    fade q 0.005 "$3" "$(awk "BEGIN{print $3 * 0.9}")" gain -n -3
}

bell ding.wav 880 0.35

bell dd1.tmp.wav 784 0.3
bell dd2.tmp.wav 659 0.45
sox -D dd1.tmp.wav dd2.tmp.wav dingdong.wav
rm -f dd1.tmp.wav dd2.tmp.wav

for n in 523:0.14 659:0.14 784:0.14 1047:0.4; do
  bell "s$n.tmp.wav" "${n%%:*}" "${n##*:}"
done
sox -D s523:0.14.tmp.wav s659:0.14.tmp.wav s784:0.14.tmp.wav s1047:0.4.tmp.wav success.wav
rm -f s*.tmp.wav

sox -D -n $fmt e1.tmp.wav synth 0.14 square 165 sine 110 remix 1v0.3,2v0.7 gain -8 \
  lowpass 1200 fade q 0.005 0.14 0.03 gain -n -6
sox -D -n $fmt gap.tmp.wav trim 0 0.06
sox -D e1.tmp.wav gap.tmp.wav e1.tmp.wav error.wav
rm -f e1.tmp.wav gap.tmp.wav
