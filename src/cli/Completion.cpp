// SPDX-License-Identifier: GPL-3.0-or-later
#include "Completion.h"

#include "batch/Calculators.h"
#include "Usage.h"

namespace {

// What an option's value completes to: folders, files, a few words, or nothing to offer.
std::string ValueCompletion(const UsageOption& option)
{
    if (option.value.find("DIR") != std::string::npos)
        return "COMPREPLY=($(compgen -d -- \"$cur\"))";
    if (option.value.find("FILE") != std::string::npos)
        return "COMPREPLY=($(compgen -f -- \"$cur\"))";
    if (option.name == "--language")
        return "COMPREPLY=($(compgen -W \"en af\" -- \"$cur\"))";
    return "COMPREPLY=()";
}

} // namespace

std::string BashCompletion()
{
    const UsageParts usage = Usage();
    std::string options;
    std::string withValue;
    std::string valueCases;
    for (const UsageOption& option : usage.options) {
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
           "_tavrin_cli()\n{\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    case $prev in\n"
           + valueCases
           + "    esac\n"
             "    # The calculator: the first word that is neither an option nor an option's value.\n"
             "    local calculator='' i\n"
             "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
             "        case ${COMP_WORDS[i]} in\n"
             "        "
           + withValue
           + ") ((i++)) ;;\n"
             "        -*) ;;\n"
             "        *) calculator=${COMP_WORDS[i]}; break ;;\n"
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
             "    [[ $prev == = || $cur == *=* ]] && return  # a value: nothing to offer\n"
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
