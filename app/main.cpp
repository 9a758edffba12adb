// Tonescribe's entry point: the resources, then the framework's start-up with
// the static application object.
#include "app/CTonescribeApp.h"
#include "res/TonescribeResources.h"

int main(int argc, char** argv) {
    RegisterTonescribeResources();
    return AfxWinMain(argc, argv);
}
