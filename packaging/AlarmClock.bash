# bash completion for AlarmClock, the Zorvane Alarm Clock's command line.
_AlarmClock()
{
    local cur prev
    cur="${COMP_WORDS[COMP_CWORD]}"
    prev="${COMP_WORDS[COMP_CWORD-1]}"
    case "$prev" in
    --frequency)
        local IFS=$'\n'
        COMPREPLY=($(compgen -W $'Once\nEvery Minute\nEvery 10 Minute\nEvery 20 Minute\nEvery 30 Minute\nEvery 40 Minute\nEvery 50 Minute\nEvery Hour' -- "$cur"))
        COMPREPLY=("${COMPREPLY[@]// /\\ }")
        return
        ;;
    --media)
        COMPREPLY=($(compgen -f -- "$cur"))
        return
        ;;
    --program)
        COMPREPLY=($(compgen -c -- "$cur"))
        return
        ;;
    --alarm | --remind | --message | --web | --snooze)
        return
        ;;
    esac
    if [[ "$cur" == -* ]]; then
        COMPREPLY=($(compgen -W '--help --version --show --hide --quit --tray --alarm --frequency --message --beep
            --media --program --web --shutdown --alarm-on --alarm-off --remind --snooze --stop --list --json' -- "$cur"))
    fi
}
complete -o filenames -F _AlarmClock AlarmClock
