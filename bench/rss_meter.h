#pragma once

// Resident memory of this process as the kernel counts it. A meter started before some work
// reads the peak that work reached: starting hands the heap's free memory back to the system
// and resets the kernel's high-water mark, so that neither what earlier work freed nor the peak
// it reached counts for the work measured, in every repetition alike.

#include <malloc.h>

#include <fstream>
#include <string>

class RssMeter {
public:
    RssMeter()
    {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        m_start = CurrentMegabytes();
    }

    // The most the process held since the start.
    static double PeakMegabytes() { return StatusMegabytes("VmHWM"); }
    double PeakGrowthMegabytes() const { return PeakMegabytes() - m_start; }
    // What the process holds now, its free heap memory given back first.
    static double LiveMegabytes()
    {
        malloc_trim(0);
        return CurrentMegabytes();
    }

private:
    static double CurrentMegabytes() { return StatusMegabytes("VmRSS"); }
    static double StatusMegabytes(const char* field)
    {
        std::ifstream status("/proc/self/status");
        std::string line;
        const std::string prefix = std::string(field) + ':';
        while (std::getline(status, line))
            if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) / 1024.0;
        return 0.0;
    }

    double m_start = 0.0;
};
