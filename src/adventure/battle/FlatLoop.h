#pragma once
// RunFlatLoop: the loop that drives an adventure and a battle step by step. A step that resumes the
// loop from inside a listener finds it already running on the stack below and only returns, so the stack
// never grows with the number of steps or battles; the loop below carries on while its flag stays set.

namespace brim {

template <typename Step>
void RunFlatLoop(bool& ioLoopRunning, const bool& inIsProcessing, Step inStep) {
    if (ioLoopRunning) return;
    ioLoopRunning = true;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{ioLoopRunning};
    while (inIsProcessing) inStep();
}

}  // namespace brim
