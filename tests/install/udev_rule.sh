#!/usr/bin/env bash
# The cable's udev rule: every line parses as udev reads it (comma-separated KEY op "value"
# pairs of keys udev knows), and its match, evaluated against a few adapters' properties as udev
# compares them (shell-style patterns), takes the KTU-42 cable and nothing else. Where udevadm
# has a checker (`udevadm verify`, systemd 253 and later), it reads the file too.
#   udev_rule.sh RULES_FILE
set -uo pipefail
source "$(dirname "$0")/common.sh"
rules="$1"

case "$(basename "$rules")" in
  [0-6][0-9]-* | 7[0-2]-*) ;;
  *) fail "the rule must sort before 73-seat-late.rules, which applies uaccess" ;;
esac

match_keys='ACTION|SUBSYSTEM|SUBSYSTEMS|KERNEL|KERNELS|DRIVER|DRIVERS|ATTR\{[a-z_]+\}|ATTRS\{[a-z_]+\}|ENV\{[A-Z_]+\}'
assign_keys='GROUP|MODE|OWNER|TAG|SYMLINK|ENV\{[A-Z_]+\}'
pair="^(($match_keys)(==|!=)|($assign_keys)(=|\\+=|:=))\"([^\"]*)\"$"

rule_lines=()
while IFS= read -r line; do
  [[ "$line" =~ ^[[:space:]]*(#|$) ]] && continue
  rule_lines+=("$line")
  IFS=',' read -ra pairs <<<"$line"
  for item in "${pairs[@]}"; do
    item="${item#"${item%%[![:space:]]*}"}"
    [[ "$item" =~ $pair ]] || fail "not a udev key pair: '$item'"
  done
done <"$rules"
[ "${#rule_lines[@]}" -eq 1 ] || fail "expected one rule, found ${#rule_lines[@]}"
rule="${rule_lines[0]:-}"

# What the rule gives a device it matches.
for assignment in 'GROUP="dialout"' 'MODE="0660"' 'TAG+="uaccess"' 'ENV{ID_MM_DEVICE_IGNORE}="1"'; do
  [[ ",$rule," == *", $assignment,"* || ",$rule," == *",$assignment,"* ]] || fail "the rule lacks $assignment"
done

# Whether the rule's match keys all hold for a device: ACTION SUBSYSTEM product.
rule_matches() {
  local -A device=([ACTION]="$1" [SUBSYSTEM]="$2" [ATTRS{product}]="$3")
  local item key op value
  IFS=',' read -ra pairs <<<"$rule"
  for item in "${pairs[@]}"; do
    item="${item#"${item%%[![:space:]]*}"}"
    [[ "$item" =~ ^([A-Za-z_{}]+)(==|!=)\"(.*)\"$ ]] || continue
    key="${BASH_REMATCH[1]}" op="${BASH_REMATCH[2]}" value="${BASH_REMATCH[3]}"
    [[ -v "device[$key]" ]] || { fail "the match uses $key, which this check does not know"; return 1; }
    # udev's values are shell-style patterns, "|" separating alternatives.
    local matched=1 alternative
    IFS='|' read -ra alternatives <<<"$value"
    for alternative in "${alternatives[@]}"; do
      # shellcheck disable=SC2053
      [[ "${device[$key]}" == $alternative ]] && matched=0
    done
    if [ "$op" = "==" ] && [ "$matched" -ne 0 ]; then return 1; fi
    if [ "$op" = "!=" ] && [ "$matched" -eq 0 ]; then return 1; fi
  done
  return 0
}

while IFS='|' read -r expected action subsystem product; do
  if rule_matches "$action" "$subsystem" "$product"; then actual=match; else actual=none; fi
  [ "$actual" = "$expected" ] || fail "$action $subsystem '$product': $actual, expected $expected"
done <<'CASES'
match|add|tty|KTU-42 USB Serial
match|change|tty|USB Serial Cable KTU-42
match|add|tty|KTU-42
none|remove|tty|KTU-42 USB Serial
none|add|usb|KTU-42 USB Serial
none|add|tty|FT232R USB UART
none|add|tty|KTU-4 USB Serial
none|add|tty|ktu-42 usb serial
CASES

if udevadm verify --help >/dev/null 2>&1; then
  udevadm verify "$rules" >"$work/verify.log" 2>&1 || fail "udevadm verify: $(cat "$work/verify.log")"
fi

finish
