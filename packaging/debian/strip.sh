#!/bin/sh
# Strips as Debian's dh_strip does: also the compiler's .comment and the .note sections.
exec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@"
