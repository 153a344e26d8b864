/*
 * Hands the command line to RunPlenova and exits with its result.
 */
#include "app/application.h"

int main(int argc, char** argv) {
    return plenova::app::RunPlenova(argc, argv);
}
