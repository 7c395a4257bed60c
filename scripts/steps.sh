# Shows a line for each step of a script, keeps the whole output of the steps in the log, and on a failure shows what
# went wrong. Sourced by the scripts, which set `log`, the log's path from the top of the tree, and work from there.

log_start=0
# begin DESCRIPTION: shows the step, and starts the log anew at the first step of a run.
begin() {
  echo "baize: $1" >&2
  if ((log_start == 0)); then
    mkdir -p "$(dirname "$log")"
    : >"$log"
  fi
  log_start=$(($(wc -l <"$log") + 1))
}
# fail DESCRIPTION: shows the errors of the step that began last, or the end of its output, and stops. In CI, whose
# reader cannot open the log, the whole log is shown.
fail() {
  if [[ -n ${CI:-} ]]; then
    cat "$log" >&2
  else
    tail -n "+$log_start" "$log" | grep -E 'error:|Error|^E: |failed|denied|[Uu]nable to|not found' | tail -n 20 >&2 ||
      tail -n "+$log_start" "$log" | tail -n 10 >&2
  fi
  echo "baize: $1 failed; the whole log is in $log" >&2
  exit 1
}
# step DESCRIPTION COMMAND...
step() {
  begin "$1"
  "${@:2}" >>"$log" 2>&1 || fail "$1"
}
