#pragma once

#include <string>

#include "model/modelo_caso.h"
#include "model/unidades.h"

namespace velumbra::prueba {

// Unit tables with every category in its internal unit, and a case model the test fills.
struct CasoReporte {
  CasoReporte() {
    InicializarUnidades(unidades);
    InicializarFactores(unidades);
  }
  // A run's worth of values (internal units): streams, geometry, design factors, results.
  void LlenarCorrida() {
    caso.TemperaturaCorriente = {300, 298.15, 299, 297};
    caso.PresionCorriente = {1.01325, 1.01325, 1.0, 1.0};
    caso.FlujoMasicoCorriente = {0.3, 2.0, 0.29, 2.01};
    caso.FlujoMolarCorriente = {0.0102, 0.111, 0.0100, 0.1115};
    caso.VelocidadCorriente = {1.27, 0.0102, 1.22, 0.0102};
    caso.PesoMolecCorriente = {28.96, 18.015, 28.96, 18.015};
    caso.VolMolarCorriente = {24.46, 0.01807, 24.9, 0.01807};
    caso.DensidadCorriente = {1.1839, 997.05, 1.17, 997.05};
    caso.ViscosidadCorriente = {1.849e-5, 8.9e-4, 1.849e-5, 8.9e-4};
    caso.TensionCorriente = {0, 0.072, 0, 0.072};
    caso.DiametroCalculo = 0.5;
    caso.AreaTransversal = 0.19634954;
    caso.AlturaEmpaque = 3;
    caso.VolumenEmpaque = 0.58904862;
    caso.CaidaPresionMax = 0.004;
    caso.AproximacionInundacion = 0.8;
    caso.ResCaidaPresion = 0.0021;
    caso.ResVelInundacion = 2.5;
    caso.ResVelCarga = 1.9;
    caso.ResCapMaxima = 2.2;
    caso.ResVelHumedecimiento = 0.0001;
    caso.ResRetencion = 0.041;
    caso.CorrienteGas = kGasFondo;
  }
  ModeloCaso caso;
  TablasUnidades unidades;
};

}  // namespace velumbra::prueba
