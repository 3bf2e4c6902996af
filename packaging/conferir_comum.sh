# shellcheck shell=bash
# What every package check shares; each sources it. The checks install nothing on
# this machine, and work in a folder of their own that goes with them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT

falhar() {
    echo "$*" >&2
    exit 1
}

# The version the packages of a build folder were made with: the project's, as CMake read it.
versaoDaConstrucao() {
    local versao
    versao=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt" 2>/dev/null)
    [ -n "$versao" ] || falhar "$1 has no project version: configure and package it first"
    echo "$versao"
}

# The files of an archive, without its top folder, one a line, sorted.
arquivos() {
    cmake -E tar tf "$1" | grep -v '/$' | cut -d/ -f2- | sort
}

# The archive holds the files named, and no other.
mesmos() {
    local esperado obtido
    esperado=$(printf '%s\n' "${@:2}" | sort)
    obtido=$(arquivos "$1")
    [ "$obtido" = "$esperado" ] || falhar "$1 holds:"$'\n'"$obtido"$'\n'"but should hold:"$'\n'"$esperado"
    echo "$1: $(echo "$obtido" | wc -l) files, as expected"
}

# Unpacks a .zip into a folder of its own and prints that folder's one subfolder.
desempacotar() {
    mkdir "$trabalho/$2"
    (cd "$trabalho/$2" && cmake -E tar xf "$OLDPWD/$1")
    echo "$trabalho/$2"/*
}

# A short game of Passa o Controle, won at the first guess, then the ranking: the
# game (a command and its arguments) plays it and ends with status 0.
jogarUmaSessao() {
    local saida status=0
    saida=$(printf '1\n3\nMia\nLeo\n2\n42\n42\n\n2\n\n4\n' | "$@" | tr -d '\r') || status=$?
    [ "$status" -eq 0 ] || falhar "$* ended with status $status"
    grep -qF "1 - Leo | Vencedor | 70 pontos" <<<"$saida" || falhar "$* did not play: $saida"
    echo "$*: plays a game and shows the ranking"
}

# The players' guide is UTF-8. That it tells the rules as the game has them is the
# documents' test's to check, in every build's suite.
conferirGuia() {
    iconv -f UTF-8 -t UTF-8 "$1" >/dev/null || falhar "$1 is not UTF-8"
    echo "$(basename "$1"): UTF-8"
}
