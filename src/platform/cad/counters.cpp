/*
 * Keeps the running block numbers of the part kinds and turns them into block names. A command run
 * raises its counter once, before building, and the resulting text is passed on, so the blocks of
 * one run share a number.
 */
#include "common/text.h"
#include "platform/cad/platform_cad.h"

int PlatformCadTopPlateCounter = 0;
int PlatformCadBasePlateCounter = 0;
int PlatformCadGuardPlateCounter = 0;
int PlatformCadClosureCounter = 0;
int PlatformCadConnectionPlateCounter = 0;
int PlatformCadMainBeamRibCounter = 0;
int PlatformCadTopRibCounter = 0;
int PlatformCadBottomRibCounter = 0;
int PlatformCadMainBeamCounter = 0;
int PlatformCadSecondaryBeamCounter = 0;
int PlatformCadColumnCounter = 0;
int PlatformCadGuardPostCounter = 0;
int PlatformCadHorizontalBracingCounter = 0;
int PlatformCadColumnBracingCounter = 0;
float PlatformCadGuardrailCounter = 0;

void PlatformCad_ResetCountersForTests() {
  // A new int counter must join this list, or a test would start from its old value. The guardrail
  // counter is a float and cannot stand among int pointers.
  for (int* counter :
       {&PlatformCadTopPlateCounter, &PlatformCadBasePlateCounter, &PlatformCadGuardPlateCounter,
        &PlatformCadClosureCounter, &PlatformCadConnectionPlateCounter, &PlatformCadMainBeamRibCounter,
        &PlatformCadTopRibCounter, &PlatformCadBottomRibCounter, &PlatformCadMainBeamCounter,
        &PlatformCadSecondaryBeamCounter, &PlatformCadColumnCounter, &PlatformCadGuardPostCounter,
        &PlatformCadHorizontalBracingCounter, &PlatformCadColumnBracingCounter})
    *counter = 0;
  PlatformCadGuardrailCounter = 0;
}

// Raised before conversion, so a counter at 0 gives "1".
std::string PlatformCad_RaiseCounter(int& counter) { return Text_FromInt(++counter); }

std::string PlatformCad_RaiseCounter(float& counter) {
  counter += 1;
  return Text_FromFloat(counter);
}

std::string PlatformCad_BlockName(std::string_view prefix, std::string_view partWord, std::string_view n) {
  // An empty prefix, "顶板" and "3" give "顶板_3".
  return std::string(prefix) + std::string(partWord) + "_" + std::string(n);
}
