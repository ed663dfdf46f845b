list(APPEND DOMAIN_SOURCES
  src/regulation/PulseTrain.cpp
  src/regulation/RegulationSettings.cpp
  src/regulation/HendiBreak.cpp
  src/regulation/Supervision.cpp
  src/regulation/PidController.cpp
  src/regulation/HeaterControl.cpp
  src/regulation/StirrerControl.cpp
  src/regulation/CoolingControl.cpp
  src/regulation/AlarmControl.cpp
  src/regulation/OutputRegulation.cpp
  src/regulation/LineFit.cpp
  src/regulation/KettleRateEstimator.cpp
  src/regulation/ApproachSettings.cpp
  src/regulation/EstimateRests.cpp
  src/regulation/BrewEstimate.cpp
  src/regulation/EndOfBrewEstimate.cpp
)
