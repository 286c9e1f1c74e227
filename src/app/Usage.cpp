/*
 * Puts the help text together: the engine's own usage first, then the app's commands, written out
 * by hand. Nothing ties this text to the code that reads the arguments, so a changed option, range
 * or exit code has to be changed here as well; the weight range of 1 to 10, for example, stands in
 * two places.
 */
#include "app/Usage.h"

#include "engine/Engine.h"

namespace app {

std::string Usage() {
  return engine::CommandLine::Usage() +
         "       dilly --fairness GAME [--plays N] [--options K] [--count C] [--seed S]\n"
         "                            [--weights W,W,...] [--no-repeat]\n"
         "             plays N games of K options through the game's real page and tells\n"
         "             whether its draw is fair (exit 0) or not (1); --weights makes option\n"
         "             i count W times (1 to 10, one per option), --no-repeat plays rounds in\n"
         "             which every option is drawn once\n"
         "       dilly --import FILE [--bank default|unlimited] [--data-dir DIR]\n"
         "             adds a list from a text file (one option a line) or a CSV file\n"
         "             (a CSV headed option,weight also brings each option's weight, 1 to 10)\n"
         "       dilly --export NAME [--with-weights] [--bank default|unlimited] [--data-dir DIR]\n"
         "             prints the options of the list NAME, one a line (or as option,weight CSV)\n"
         "See README.md for the settings file, scripts and the data folder.\n";
}

}  // namespace app
