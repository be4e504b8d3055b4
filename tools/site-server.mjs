// tools/serve-web.mjs as a child process, for the browser tests, the server's
// own test and the benchmarks: started on a free port, its address read from
// the first line it prints, stopped and waited for.
import { spawn } from "node:child_process";
import { dirname, join } from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";

const serverScript = join(dirname(fileURLToPath(import.meta.url)), "serve-web.mjs");

// Serves DIR (with LOG, printing each request it answers; that other pages may
// frame it, with ALLOWFRAMING). Resolves once the server has printed its address:
//   url, origin      "http://127.0.0.1:PORT/" and its origin
//   lines            every line the server printed, as it prints them (its
//                    address, then with LOG "GET /path 200" for each request)
//   kill()           ends it at once (for a process that is exiting)
//   stop()           ends it and waits until it is gone
export async function startSiteServer(
    dir,
    { seconds = 10, log = false, allowFraming = false } = {},
) {
    const options = [...(log ? ["--log"] : []), ...(allowFraming ? ["--allow-framing"] : [])];
    const child = spawn(process.execPath, [serverScript, dir, "--port", "0", ...options], {
        stdio: ["ignore", "pipe", "inherit"],
    });
    const exited = new Promise((done) => child.once("exit", done));
    const running = () => child.exitCode === null && child.signalCode === null;
    const lines = [];
    let timer;
    try {
        const url = await new Promise((done, fail) => {
            createInterface({ input: child.stdout }).on("line", (line) => {
                lines.push(line);
                if (lines.length === 1) done(line);
            });
            child.once("error", fail);
            child.once("exit", (code, signal) =>
                fail(new Error(`the server of ${dir} ended (${code ?? signal}) before listening`)),
            );
            timer = setTimeout(
                () => fail(new Error(`the server of ${dir} printed no address in ${seconds} s`)),
                seconds * 1000,
            );
        });
        if (!/^http:\/\/127\.0\.0\.1:\d+\/$/.test(url))
            throw new Error(`the server printed ${JSON.stringify(url)}, not its address`);
        return {
            url,
            origin: new URL(url).origin,
            dir,
            lines,
            kill() {
                if (running()) child.kill("SIGKILL");
            },
            async stop() {
                if (!running()) return;
                child.kill("SIGTERM");
                const late = setTimeout(() => child.kill("SIGKILL"), 5000);
                await exited;
                clearTimeout(late);
            },
        };
    } catch (error) {
        if (running()) child.kill("SIGKILL");
        throw error;
    } finally {
        clearTimeout(timer);
    }
}
