#include "ZkVqrTestResultFactory.h"
#include "ZkVqrTestSequenceFactory.h"

#include <cstring>

// Drops one allocation of the kind named by its argument and exits, for
// tst_LeakChecks to see whether the leak check reports it.
namespace {

// Kept in a volatile global and then overwritten, so the compiler cannot drop
// the allocation and nothing reaches the block at exit.
const void *volatile dropped = nullptr;

void dropOwnAllocation()
{
    dropped = new char[64];
}

} // namespace

int main(int argc, char **argv)
{
    const char *what = argc > 1 ? argv[1] : "";
    if (std::strcmp(what, "own allocation") == 0) {
        dropOwnAllocation();
    } else if (std::strcmp(what, "result element") == 0) {
        dropped = Zk::VqrTestResultFactory::createElement(253);
    } else if (std::strcmp(what, "sequence element") == 0) {
        dropped = Zk::VqrTestSequenceFactory::createElement(225);
    } else if (std::strcmp(what, "sequence element copy") == 0) {
        Zk::VqrTestSequenceElement *original = Zk::VqrTestSequenceFactory::createElement(253);
        dropped = Zk::VqrTestSequenceFactory::copyElement(original);
        delete original;
    }
    dropped = nullptr;
    return 0;
}
