#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace velumbra::prueba {

// The locale a child program that writes numbers gets from a test whatever the suite runs
// under: LibreOffice writes its CSV in the process locale, "26,85" under es_ES.
inline const std::vector<std::pair<std::string, std::string>> kEntornoC = {
    {"LANG", "C.UTF-8"}, {"LC_ALL", "C.UTF-8"}};

// Runs `argumentos` (the program first, looked up on PATH) as a process of its own, with no
// shell between, so a path in an argument is only ever a path. Its standard output and error
// go to the file `registro`. `entorno` sets variables for the child over this process's
// environment. The program's exit code; −1 when it could not start or did not exit normally.
inline int EjecutarPrograma(const std::vector<std::string>& argumentos,
                            const std::filesystem::path& registro,
                            const std::vector<std::pair<std::string, std::string>>& entorno = {}) {
  if (argumentos.empty()) return -1;
  std::vector<std::string> variables;
  for (char** e = environ; *e; ++e) {
    bool cambiada = false;
    for (const auto& [nombre, valor] : entorno)
      cambiada = cambiada || (std::strncmp(*e, nombre.c_str(), nombre.size()) == 0 &&
                              (*e)[nombre.size()] == '=');
    if (!cambiada) variables.emplace_back(*e);
  }
  for (const auto& [nombre, valor] : entorno) variables.push_back(nombre + "=" + valor);

  auto punteros = [](std::vector<std::string>& textos) {
    std::vector<char*> p;
    for (auto& t : textos) p.push_back(t.data());
    p.push_back(nullptr);
    return p;
  };
  std::vector<std::string> args = argumentos;
  auto argv = punteros(args);
  auto envp = punteros(variables);

  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, 1, registro.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_adddup2(&acciones, 1, 2);
  pid_t pid = 0;
  const int inicio = posix_spawnp(&pid, argv[0], &acciones, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&acciones);
  if (inicio != 0) return -1;
  int estado = 0;
  while (waitpid(pid, &estado, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

}  // namespace velumbra::prueba
