#!/bin/sh
# Syntax highlighting
count=0
for file in "$@"; do
    if [ -f "$file" ]; then
        count=$((count + 1))
        echo 'found:' ${file##*/} $# $1
    fi
done
today=`date +%d`
exit $?

# quoting, substitutions, heredocs
name="double \"quoted\" $HOME ${USER:-nobody} \\"
single='single $not expanded'
cmd=$(ls -l "$dir" | grep -c '^d')
arith=$(( (a + 0x1F) * 2 ))
cat <<EOF2
heredoc with $name
EOF2
cat <<'RAW'
raw $not_expanded
RAW
case "$1" in
    start|stop) echo "ok" ;;
    *) echo 'usage' >&2; exit 1 ;;
esac
echo line \
  continued # comment
bad="unterminated
string over lines"
