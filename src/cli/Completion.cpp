// SPDX-License-Identifier: GPL-3.0-or-later
#include "Completion.h"

#include "CommandLine.h"
#include "batch/Calculators.h"

namespace {

// What an option's value completes to, in bash-completion's words: _filedir quotes names with
// spaces as one word and has folders completed with a '/', so a path can be reached through
// its folders.
std::string ValueCompletion(const OptionRow& option)
{
    std::string endings = option.words;
    for (char& c : endings)
        if (c == ' ')
            c = '|';
    switch (option.completes) {
    case Completes::Files: return "_filedir '" + endings + "'";
    case Completes::Folders: return "_filedir -d";
    case Completes::Words: return "COMPREPLY=($(compgen -W \"" + option.words + "\" -- \"$cur\"))";
    case Completes::Nothing: break;
    }
    return ":";
}

}  // namespace

std::string BashCompletion()
{
    std::string options;
    std::string withValue;
    std::string valueCases;
    for (const OptionRow& option : CommandLineOptions()) {
        options += (options.empty() ? "" : " ") + option.name;
        if (option.value.empty())
            continue;
        withValue += (withValue.empty() ? "" : "|") + option.name;
        valueCases += "    " + option.name + ")\n        " + ValueCompletion(option) + "\n        return ;;\n";
    }
    std::string calculators;
    std::string inputCases;
    for (const Calculator& calculator : Calculators()) {
        calculators += (calculators.empty() ? "" : " ") + calculator.name;
        std::string inputs;
        for (const InputDescription& rule : calculator.inputs)
            inputs += (inputs.empty() ? "" : " ") + rule.name + "=";
        inputCases += "    " + calculator.name + ") inputs=\"" + inputs + "\" ;;\n";
    }

    return "# bash completion for tavrin-cli: made by the build from the program's own descriptions, do not edit.\n"
           "# It needs bash-completion (_init_completion, _filedir), which loads it from its completions folder.\n"
           "_tavrin_cli()\n{\n"
           "    local cur prev words cword split\n"
           "    # -s: --option=value is read as the option and its value.\n"
           "    _init_completion -s || return\n"
           "    case $prev in\n"
           + valueCases
           + "    esac\n"
             "    # A switch takes no value.\n"
             "    $split && return\n"
             "    # The calculator: the first word that is neither an option nor an option's value.\n"
             "    local calculator='' i\n"
             "    for ((i = 1; i < cword; i++)); do\n"
             "        case ${words[i]} in\n"
             "        "
           + withValue
           + ") ((i++)) ;;\n"
             "        -*) ;;\n"
             "        *) calculator=${words[i]}; break ;;\n"
             "        esac\n"
             "    done\n"
             "    if [[ $cur == -* ]]; then\n"
             "        COMPREPLY=($(compgen -W \""
           + options
           + "\" -- \"$cur\"))\n"
             "        return\n"
             "    fi\n"
             "    if [[ -z $calculator ]]; then\n"
             "        COMPREPLY=($(compgen -W \""
           + calculators
           + "\" -- \"$cur\"))\n"
             "        return\n"
             "    fi\n"
             "    [[ $cur == *=* ]] && return  # a value: nothing to offer\n"
             "    local inputs=''\n"
             "    case $calculator in\n"
           + inputCases
           + "    esac\n"
             "    COMPREPLY=($(compgen -W \"$inputs\" -- \"$cur\"))\n"
             "    # NAME= waits for its value.\n"
             "    [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace\n"
             "}\n"
             "complete -F _tavrin_cli tavrin-cli\n";
}
