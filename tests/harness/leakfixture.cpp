#include "ZkVqrTestResultFactory.h"
#include "ZkVqrTestSequenceFactory.h"

#include <cstring>

// Drops one allocation of the kind named by its argument and exits, for
// tst_LeakChecks to see whether the leak check reports it.
namespace {

// Kept in a volatile global and then overwritten, so the compiler cannot drop
// the allocation and nothing reaches the block at exit.
const void *volatile dropped = nullptr;

// Each drop runs in a frame of its own, and the stack it used is scrubbed
// afterwards: the leak check scans the stack conservatively, and a stale copy
// of the pointer left in a dead frame would hide the leak now and then.
__attribute__((noinline)) void dropOwnAllocation()
{
    dropped = new char[64];
}

__attribute__((noinline)) void dropResultElement()
{
    dropped = Zk::VqrTestResultFactory::createElement(253);
}

__attribute__((noinline)) void dropSequenceElement()
{
    dropped = Zk::VqrTestSequenceFactory::createElement(225);
}

__attribute__((noinline)) void dropSequenceElementCopy()
{
    Zk::VqrTestSequenceElement *original = Zk::VqrTestSequenceFactory::createElement(253);
    dropped = Zk::VqrTestSequenceFactory::copyElement(original);
    delete original;
}

__attribute__((noinline)) void scrubStack()
{
    volatile char frame[64 * 1024];
    for (size_t i = 0; i < sizeof frame; ++i)
        frame[i] = 0;
}

} // namespace

int main(int argc, char **argv)
{
    const char *what = argc > 1 ? argv[1] : "";
    if (std::strcmp(what, "own allocation") == 0)
        dropOwnAllocation();
    else if (std::strcmp(what, "result element") == 0)
        dropResultElement();
    else if (std::strcmp(what, "sequence element") == 0)
        dropSequenceElement();
    else if (std::strcmp(what, "sequence element copy") == 0)
        dropSequenceElementCopy();
    dropped = nullptr;
    scrubStack();
    return 0;
}
