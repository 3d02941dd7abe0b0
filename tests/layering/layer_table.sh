# The layer table of src/README.md (columns: folder | owns | calls), read for the layering checks: the one
# source of what each folder of src/ may call. Sourced by check_includes.sh and check_calls.sh.
#
# Rows go from the top layer down. A row's folder is its first cell; its calls are the folders its last cell
# names: the names in backticks when the cell has any (other words are comments), otherwise every word that
# is a row's folder ("nothing" names none). A trailing / is dropped.
#
# readLayerTable README sets:
#   layerOrder          the folders, top row first
#   layerRank[folder]   0 for the top row, 1 for the next, ...
#   layerCalls[folder]  the folders it may call besides itself, space-separated
#   tableErrors         one message per fault of the table itself: a named folder with no row, a call to a
#                       folder that is not below, a folder with two rows, no table at all
declare -a layerOrder=() tableErrors=()
declare -A layerRank=() layerCalls=()

readLayerTable() {
    local readme="$1" folder calls called rank
    layerOrder=()
    tableErrors=()
    layerRank=()
    layerCalls=()
    if [ ! -r "$readme" ]; then
        tableErrors+=("${readme} cannot be read")
        return
    fi
    # One line per row: the folder, then the cell's names (backticked) or words (plain), separated by spaces;
    # "`" first marks backticked names.
    local rows
    rows=$(awk '
        function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
        function name(s) { s = trim(s); gsub(/`/, "", s); sub(/\/$/, "", s); return s }
        /^\|[ \t]*folder[ \t]*\|[ \t]*owns[ \t]*\|[ \t]*calls[ \t]*\|[ \t]*$/ && !seen { inTable = 1; seen = 1; next }
        inTable && /^\|[ \t:|-]*$/ { next }
        inTable && /^\|/ {
            line = $0
            sub(/^\|/, "", line); sub(/\|[ \t]*$/, "", line)
            first = line; sub(/\|.*/, "", first)
            last = line; sub(/.*\|/, "", last)
            out = name(first)
            if (index(last, "`")) {
                out = out " `"
                while (match(last, /`[^`]*`/)) {
                    out = out " " name(substr(last, RSTART, RLENGTH))
                    last = substr(last, RSTART + RLENGTH)
                }
            } else {
                gsub(/[^A-Za-z0-9_]+/, " ", last)
                out = out " " trim(last)
            }
            print out
            next
        }
        inTable { exit }
    ' "$readme")
    if [ -z "$rows" ]; then
        tableErrors+=("${readme} holds no table with the columns folder | owns | calls")
        return
    fi
    rank=0
    while read -r folder _; do
        if [ -n "${layerRank[$folder]+set}" ]; then
            tableErrors+=("the table has two rows for ${folder}/")
            continue
        fi
        layerOrder+=("$folder")
        layerRank[$folder]=$rank
        rank=$((rank + 1))
    done <<<"$rows"
    while read -r folder calls; do
        local backticked=0 kept=""
        if [ "${calls%% *}" = '`' ]; then
            backticked=1
            calls="${calls#\`}"
        fi
        for called in $calls; do
            if [ -z "${layerRank[$called]+set}" ]; then
                [ "$backticked" -eq 1 ] && tableErrors+=("the table: ${folder}/ calls ${called}/, which has no row")
                continue
            fi
            [ "$called" = "$folder" ] && continue
            if [ "${layerRank[$called]}" -le "${layerRank[$folder]}" ]; then
                tableErrors+=("the table: ${folder}/ calls ${called}/, which is not below it")
                continue
            fi
            kept="$kept $called"
        done
        [ -z "${layerCalls[$folder]+set}" ] && layerCalls[$folder]="${kept# }"
    done <<<"$rows"
}

# Whether folder $1 may call folder $2: itself, or a folder its row names.
mayCall() {
    [ "$1" = "$2" ] && return 0
    [[ " ${layerCalls[$1]-} " == *" $2 "* ]]
}
